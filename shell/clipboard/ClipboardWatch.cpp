#include "shell/clipboard/ClipboardWatch.h"

#include <QEvent>
#include <QWidget>
#include <optional>

#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardClock.h"

namespace {

int g_pauses = 0;

// Holds a pause between the window's WindowBlocked and WindowUnblocked
// events, which Qt sends once for the first modal window over it and once
// after the last.
class TBlockedWatchPause : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::WindowBlocked && !m_pause)
            m_pause.emplace();
        else if (event->type() == QEvent::WindowUnblocked)
            m_pause.reset();
        return false;
    }

private:
    std::optional<TClipboardWatchPause> m_pause;
};

}  // namespace

void SetClipboardMonitoring(bool on)
{
    if (!MainForm)
        return;
    MainForm->ClipWatchSuspended = !on;
    if (MainForm->ClipMonitorEnabled == on)
        return;
    if (on)
        MainForm->LastClipTime = ClipboardClockNow();
    MainForm->ClipMonitorEnabled = on;
}

TClipboardWatchPause::TClipboardWatchPause()
{
    ++g_pauses;
    SetClipboardMonitoring(false);
}

TClipboardWatchPause::~TClipboardWatchPause()
{
    // A pause outliving the main window (it goes at shutdown) leaves the
    // settings alone.
    if (--g_pauses == 0 && MainForm)
        SetClipboardMonitoring(GetOptions()->WatchClipboard);
}

void PauseClipboardWatchWhileBlocked(QWidget* window)
{
    window->installEventFilter(new TBlockedWatchPause(window));
}
