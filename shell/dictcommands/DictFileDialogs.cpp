/*
 * Builds the requests for the dictionary's four file dialogs and turns their outcome into a single
 * path. Import and restore start from a plain open request; export and backup extend the same
 * request with a proposed name, a default suffix and the overwrite question. A caller passes the
 * request to ChosenFile, stops on an empty result, and otherwise hands the path to FolderOfFile to
 * remember the folder. For the open dialogs OpenDialogShow has to run in between, as it changes
 * the request before it is shown.
 */
#include "shell/dictcommands/DictFileDialogs.h"

#include <QFileInfo>

#include "foundation/text/TextDecoding.h"
#include "platform/text/Translation.h"
#include "shell/Main.h"

namespace {

// A filter is a description and its patterns, separated by a bar; several filters are joined by
// further bars.
QString ZipFilter()
{
    return QStringLiteral("Zip Files (*.zip)|*.zip");
}

// Each description shows its patterns in parentheses.
QString FilterPair(const char* name, const char* shown, const char* patterns)
{
    // Only the name is translated. "CEDICT Files" with " (*.u8)" and "*.u8" gives "CEDICT Files
    // (*.u8)|*.u8" where the name stays English; the space before the parenthesis comes from the
    // caller.
    return _(name) + QLatin1String(shown) + u'|' + QLatin1String(patterns);
}

TFileDialogRequest OpenRequest(const QString& title, const QString& folder, const QString& filter)
{
    TFileDialogRequest request;
    request.Kind = fdOpenFile;
    request.Title = title;
    request.InitialFolder = folder;
    request.Filter = filter;
    return request;
}

// A save proposes a stamped name and asks before it replaces a file.
TFileDialogRequest SaveRequest(const QString& title, const QString& folder, const QString& filter,
                               const QString& stem, const QDateTime& now, const QString& suffix)
{
    TFileDialogRequest request = OpenRequest(title, folder, filter);
    // Replaces the open kind that OpenRequest has just set.
    request.Kind = fdSaveFile;
    // The stem must end in its own space, as nothing else separates it from the stamp.
    request.FileName = stem + DateTimeToFileStamp(now) + u'.' + suffix;
    request.DefaultSuffix = suffix;
    request.ConfirmOverwrite = true;
    return request;
}

}  // namespace

TFileDialogRequest ImportDialogRequest(const QString& Folder)
{
    // The first pair covers all the importable types together, the others one type each. Joined,
    // the four pairs make eight fields in which descriptions and patterns alternate, so no name or
    // pattern may contain a bar.
    const QStringList filter{FilterPair("Import Files", " (*.bwx; *.u8; *.txt)", "*.bwx;*.u8;*.txt"),
                             FilterPair("Brushwell Import Files", " (*.bwx)", "*.bwx"),
                             FilterPair("CEDICT Files", " (*.u8)", "*.u8"),
                             FilterPair("Plain Text Files", " (*.txt)", "*.txt")};
    return OpenRequest(_("Import"), Folder, filter.join(u'|'));
}

TFileDialogRequest ExportDialogRequest(const QString& Folder, const QDateTime& Now)
{
    const QStringList filter{FilterPair("Export Files", " (*.txt;*.u8;*.bwx;)", "*.txt;*.u8;*.bwx;"),
                             FilterPair("Plain Text Files", " (*.txt)", "*.txt"),
                             FilterPair("CEDICT Files", " (*.u8)", "*.u8"),
                             FilterPair("Brushwell Export Files", " (*.bwx)", "*.bwx")};
    // The proposed name and default suffix are plain text, though the filters offer the other
    // formats too.
    return SaveRequest(_("Export"), Folder, filter.join(u'|'), QStringLiteral("Brushwell Export "), Now,
                       QStringLiteral("txt"));
}

// A typed name without a suffix is still an archive.
TFileDialogRequest BackupDialogRequest(const QString& Folder, const QDateTime& Now)
{
    return SaveRequest(_("Backup"), Folder, ZipFilter(), QStringLiteral("Brushwell Dictionary "), Now,
                       QStringLiteral("zip"));
}

TFileDialogRequest RestoreDialogRequest(const QString& Folder)
{
    return OpenRequest(_("Restore"), Folder, ZipFilter());
}

QString ChosenFile(QWidget* owner, const TFileDialogRequest& Request)
{
    const QStringList files = ShowFileDialog(owner, Request);
    return files.isEmpty() ? QString() : files.first();
}

QString FolderOfFile(const QString& FileName)
{
    // Works on the path alone: "/data/copies/a.zip" gives "/data/copies". A relative name is
    // resolved against the current directory, and a file in the root gives the root with its
    // slash.
    return QFileInfo(FileName).absolutePath();
}

// Gives the accept button the dialog's title, such as "Import" or "Restore". It changes the
// request in place, so it has no effect after the dialog has been shown.
void TMainForm::OpenDialogShow(TFileDialogRequest& dialog)
{
    dialog.AcceptText = dialog.Title;
}
