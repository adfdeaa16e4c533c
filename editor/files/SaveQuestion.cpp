#include "editor/files/SaveQuestion.h"

#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"

int AskSaveDocument(QWidget* Owner)
{
    const int answer = ShowMessageBox(Owner, _("Do you wish to save the current document?"), _("Save Document"),
                                      mbYesNoCancel | mbIconQuestion);
    // A box closed without a choice keeps the document.
    return answer == idYes || answer == idNo ? answer : int(idCancel);
}

void ShowSaveFailure(QWidget* Owner, const QString& Reason)
{
    QString text = _("Sorry your document could not be saved");
    if (!Reason.isEmpty())
        text += QStringLiteral("\n\n") + Reason;
    ShowMessageBox(Owner, text, _("File Save Error"), mbOk | mbIconError);
}
