/*
 * Shows two message boxes owned by the given widget: a question whose answer is narrowed to idYes,
 * idNo or idCancel, and an error text that grows by one paragraph for each detail given.
 */
#include "editor/files/SaveQuestion.h"

#include <QDir>

#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"

int AskSaveDocument(QWidget* Owner)
{
    const int answer = ShowMessageBox(Owner, _("Do you wish to save the current document?"), _("Save Document"),
                                      mbYesNoCancel | mbIconQuestion);
    // A box closed without a choice keeps the document.
    return answer == idYes || answer == idNo ? answer : int(idCancel);
}

void ShowSaveFailure(QWidget* Owner, const QString& FileName, const QString& Reason)
{
    QString text = _("Sorry your document could not be saved");
    // With both given, the text has three paragraphs; an empty one is skipped whole, blank line
    // included.
    if (!FileName.isEmpty())
        text += QStringLiteral("\n\n") + QDir::toNativeSeparators(FileName);
    if (!Reason.isEmpty())
        text += QStringLiteral("\n\n") + Reason;
    ShowMessageBox(Owner, text, _("File Save Error"), mbOk | mbIconError);
}
