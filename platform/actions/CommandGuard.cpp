/*
 * Runs a command inside a catch-all and passes the text of an escaped exception to one
 * replaceable, process-wide reporter.
 */
#include "platform/actions/CommandGuard.h"

#include <exception>

#include "platform/desktop/MessageBox.h"
#include "platform/text/Translation.h"

namespace {

// On top and, without an owner, task-modal, as every message of the program.
void ShowErrorBox(QWidget* owner, const QString& text)
{
    PlatformMessageBox(owner, text, _("Error"), mbOk | mbIconError | mbTopmost | (owner ? 0 : mbTaskModal));
}

TCommandErrorReporter g_reporter = ShowErrorBox;

}  // namespace

bool RunGuarded(QWidget* owner, const std::function<void()>& command)
{
    try {
        command();
        return true;
    } catch (const std::exception& error) {
        // what() gives plain bytes, decoded here in the locale's encoding.
        g_reporter(owner, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        g_reporter(owner, _("An unexpected error occurred."));
    }
    return false;
}

void SetCommandErrorReporter(TCommandErrorReporter reporter)
{
    // Storing the default for nullptr keeps g_reporter callable without a check.
    g_reporter = reporter ? reporter : ShowErrorBox;
}
