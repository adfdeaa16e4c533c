/*
 * Keeps the recent files newest first, each entry's object holding the caret word. Paths are
 * compared by their RecentFileKey, so that one file reached by different spellings has one entry.
 */
#include "editor/files/RecentFiles.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/Global.h"
#include "foundation/text/ListHelpers.h"
#include "platform/files/TextFile.h"

QString RecentFilesPath()
{
    return UserFolder + QStringLiteral("Brushwell_MRU.lst");
}

QString RecentFileKey(const QString& FileName)
{
    // Makes the path absolute and folds "." and "..": /a/x/../b.bwdoc becomes /a/b.bwdoc.
    return FileName.isEmpty() ? QString() : QDir::cleanPath(QFileInfo(FileName).absoluteFilePath());
}

void LoadRecentFiles(const QString& FileName, TStringList& List)
{
    // Cleared first, so a missing or unreadable file leaves an empty list.
    List.Clear();
    QStringList lines;
    if (!QFileInfo::exists(FileName) || !ReadTextFileLines(FileName, lines))
        return;
    for (const QString& line : lines) {
        if (!line.isEmpty() && List.Count() < MaxRecentFiles)
            List.Add(line);
    }
    StripIndexSuffixes(List);
}

bool SaveRecentFiles(const QString& FileName, const TStringList& List, QString* Error)
{
    // The suffixes go onto a copy; List keeps its bare paths.
    TStringList lines = List;
    AppendIndexSuffixes(lines, QStringLiteral("("), QStringLiteral(")"));
    return WriteTextFileLines(FileName, lines.Texts(), Error);
}

bool AddRecentFileTo(TStringList& List, const QString& FileName, int CaretWord)
{
    const QString key = RecentFileKey(FileName);
    if (key.isEmpty() || !QFileInfo::exists(key))
        return false;
    if (List.IsEmpty() || List.Strings(0) != key)
        List.Insert(0, key);
    // A negative caret is stored as 0, which RecentCaretIn treats as none.
    List.SetObjects(0, qMax(CaretWord, 0));
    // Drops the older duplicate, from the end so that deleting shifts no unvisited index: A B C
    // with C added becomes C A B C, then C A B.
    for (int i = List.Count() - 1; i >= 1; --i) {
        if (List.Strings(i) == key)
            List.Delete(i);
    }
    while (List.Count() > MaxRecentFiles)
        List.Delete(List.Count() - 1);
    return true;
}

int RecentCaretIn(const TStringList& List, const QString& FileName)
{
    const QString key = RecentFileKey(FileName);
    for (int i = 0; i < List.Count(); ++i) {
        if (List.Strings(i) == key && List.Objects(i) != 0)
            return int(List.Objects(i));
    }
    return -1;
}

QStringList RecentMenuFiles(const TStringList& List)
{
    QStringList files;
    // Vanished files take no menu place and stay in List.
    for (int i = 0; i < List.Count() && files.size() < MaxRecentMenuFiles; ++i) {
        if (QFileInfo::exists(List.Strings(i)))
            files.append(List.Strings(i));
    }
    return files;
}
