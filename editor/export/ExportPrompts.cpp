/*
 * Message boxes around an export or print: a document without words is refused, and a finished
 * file is offered to the desktop's program.
 */
#include "editor/export/ExportPrompts.h"

#include <QUrl>

#include "document/BWDocuments.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/DesktopOpener.h"
#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

void OfferToOpenExport(QWidget* Owner, const QString& FileName, const QString& Note)
{
    const QString question = _("Do you wish to open the exported document?");
    const QString caption = _("Open Exported Document?");
    // Only Yes goes on to open the file; a note stands above the question, a blank line between
    // them.
    if (ShowMessageBox(Owner, Note.isEmpty() ? question : Note + QStringLiteral("\n\n") + question, caption,
                       mbYesNoCancel | mbIconQuestion)
        == idYes)
        OpenWithDesktopProgram(Owner, FileName, caption);
}

void OpenWithDesktopProgram(QWidget* Owner, const QString& FileName, const QString& Caption)
{
    // fromLocalFile keeps a # in a name such as "Lesson #4.pdf" as part of the path, where parsing
    // the text as a URL would start a fragment there.
    if (!OpenDesktopUrl(QUrl::fromLocalFile(FileName)))
        ShowMessageBox(Owner, _("No program on this computer opens %1, or it could not be started.").arg(FileName),
                       Caption, mbOk | mbIconWarning);
}

QString PartialPdfNote(int Kept, int Total)
{
    // Each arg fills the lowest placeholder left, so Kept must come first.
    return _("The export was stopped: the file holds only the first %1 of the document's %2 pages.")
        .arg(Kept)
        .arg(Total);
}

bool RefuseEmptyDocument(QWidget* Owner, const QString& Caption)
{
    // True means the caller has to stop.
    if (GetCurrentDocument()->Words.Count() > 0)
        return false;
    ShowMessageBox(Owner, _("The document has no words, so there is nothing to export."), Caption,
                   mbOk | mbIconInformation);
    return true;
}
