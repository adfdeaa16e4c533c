/*
 * Fills in the requests for the editor's Open and Save As dialogs and picks the folder a save
 * starts in. Nothing is shown here: the caller hands the request to ShowFileDialog.
 */
#include "editor/files/DocFileDialogs.h"

#include <QDir>
#include <QFileInfo>

#include "foundation/settings/DataFolders.h"
#include "platform/text/Translation.h"

TFileDialogRequest DocOpenRequest(const QString& Folder)
{
    TFileDialogRequest request;
    request.Kind = fdOpenFile;
    request.Title = _("Open");
    request.InitialFolder = Folder;
    // Labels and patterns alternate between the bars. Only the labels are translated; the patterns
    // stay outside the translated text, so that no translation can change what is matched.
    request.Filter = _("Brushwell/ePub/HTML Files (*.bwdoc; *.epub; *.html)") +
                     QStringLiteral("|*.bwdoc;*.epub;*.html;*.htm;*.xhtml|") + _("Brushwell Files (*.bwdoc)") +
                     QStringLiteral("|*.bwdoc|") + _("ePub Files (*.epub)") + QStringLiteral("|*.epub|") +
                     _("HTML Files (*.html; *.htm; *.xhtml)") + QStringLiteral("|*.html;*.htm;*.xhtml");
    return request;
}

TFileDialogRequest DocSaveRequest(const QString& Folder, const QString& Name)
{
    TFileDialogRequest request;
    request.Kind = fdSaveFile;
    request.Title = _("Save");
    request.InitialFolder = Folder;
    request.FileName = Name;
    request.DefaultSuffix = QStringLiteral("bwdoc");
    request.ConfirmOverwrite = true;
    request.Filter = _("Brushwell Document") + QStringLiteral(" (*.bwdoc)|*.bwdoc");
    return request;
}

QString DocDialogFolder(const QString& DocFileName, const QString& LastFolder)
{
    // A document at /texts/a.bwdoc gives /texts, whatever LastFolder holds.
    if (!DocFileName.isEmpty())
        return QFileInfo(DocFileName).absolutePath();
    // A remembered folder may have been removed since, so it counts only while it exists.
    if (FolderExists(LastFolder))
        return LastFolder;
    // A desktop without a documents folder: the home folder, not the
    // folder the program was started from.
    const QString documents = GetSpecialFolder(sfDocuments);
    return FolderExists(documents) ? documents : QDir::homePath();
}
