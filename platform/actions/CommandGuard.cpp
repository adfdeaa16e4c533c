#include "platform/actions/CommandGuard.h"

#include <exception>

#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"
#include "shell/clipboard/ClipboardWatch.h"

namespace {

// The box is modal: the clipboard watch waits until it is closed.
void ReportError(QWidget* owner, const QString& what)
{
    TClipboardWatchPause pause;
    ShowMessageBox(owner, what, _("Error"), mbOk | mbIconError);
}

}  // namespace

bool RunGuarded(QWidget* owner, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        ReportError(owner, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ReportError(owner, _("An unexpected error occurred."));
    }
    return false;
}
