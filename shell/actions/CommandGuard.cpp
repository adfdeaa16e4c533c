/*
 * Runs a command and turns an exception escaping it into an error box and a false result, so that
 * it does not unwind into the caller.
 */
#include "shell/actions/CommandGuard.h"

#include <exception>

#include "foundation/desktop/MessageHelpers.h"
#include "platform/text/Translation.h"

namespace {

void ReportError(QWidget* owner, const QString& what)
{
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
    // Reached only after an exception: the command may have stopped halfway.
    return false;
}
