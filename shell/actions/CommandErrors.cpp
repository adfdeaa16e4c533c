#include "shell/actions/CommandErrors.h"

#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"
#include "shell/clipboard/ClipboardWatch.h"

// The box is modal: the clipboard watch waits until it is closed.
void ReportCommandError(QWidget* owner, const QString& text)
{
    TClipboardWatchPause pause;
    ShowMessageBox(owner, text, _("Error"), mbOk | mbIconError);
}
