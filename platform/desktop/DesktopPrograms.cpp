#include "platform/desktop/DesktopPrograms.h"

#include <QDirIterator>
#include <QMimeDatabase>
#include <QSet>
#include <QStandardPaths>

#include "platform/files/IniFile.h"

namespace {

// The file's type, its other names and the types it is a kind of (a
// .docx is a zip archive, an HTML page a text).
QSet<QString> ContentTypesOf(const QString& FileName)
{
    const QMimeType type = QMimeDatabase().mimeTypeForFile(FileName);
    QSet<QString> types{type.name()};
    for (const QString& other : type.aliases() + type.allAncestors())
        types.insert(other);
    return types;
}

bool NamesAny(const QString& List, const QSet<QString>& Types)
{
    for (const QString& name : List.split(u';', Qt::SkipEmptyParts))
        if (Types.contains(name.trimmed()))
            return true;
    return false;
}

// A mimeapps.list: the keys of its default and added associations.
bool AssociationListNames(const QString& ListFile, const QSet<QString>& Types)
{
    const TBWIniFile list(ListFile);
    for (const char* section : {"Default Applications", "Added Associations"})
        for (const QString& key : list.ReadSection(QLatin1String(section)))
            if (Types.contains(key) && !list.ReadString(QLatin1String(section), key, QString()).isEmpty())
                return true;
    return false;
}

// The desktop entries under an applications folder, its subfolders too.
bool DesktopEntriesName(const QString& Folder, const QSet<QString>& Types)
{
    QDirIterator entries(Folder, {QStringLiteral("*.desktop")}, QDir::Files, QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const TBWIniFile entry(entries.next());
        const QString group = QStringLiteral("Desktop Entry");
        if (entry.ReadString(group, QStringLiteral("Hidden"), QString()) != QLatin1String("true")
            && NamesAny(entry.ReadString(group, QStringLiteral("MimeType"), QString()), Types))
            return true;
    }
    return false;
}

}  // namespace

bool DesktopProgramOpens(const QString& FileName)
{
    const QSet<QString> types = ContentTypesOf(FileName);
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation))
        if (AssociationListNames(folder + QStringLiteral("/mimeapps.list"), types))
            return true;
    for (const QString& folder : QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation)) {
        if (AssociationListNames(folder + QStringLiteral("/mimeapps.list"), types) || DesktopEntriesName(folder, types))
            return true;
    }
    return false;
}
