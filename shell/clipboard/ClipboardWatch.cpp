#include "shell/clipboard/ClipboardWatch.h"

#include <QClipboard>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <optional>
#include <utility>

#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardClock.h"

namespace {

int g_pauses = 0;
// Another program's copy came while a box or dialog was open.
bool g_missedCopy = false;
// The text of the program's own copy made during the pauses, if any.
QString g_ownCopy;

// Looks up the missed copy once the events of the closing dialog are
// through, if the watch is still on then.
void LookUpMissedCopy()
{
    QMetaObject::invokeMethod(
        MainForm,
        [] {
            if (!MainForm || !g_missedCopy || !MainForm->ClipMonitorEnabled || MainForm->ClipWatchSuspended)
                return;
            g_missedCopy = false;
            // The copy is not an echo of the switch back on.
            MainForm->LastClipTime = 0;
            MainForm->ClipboardChange(QGuiApplication::clipboard());
        },
        Qt::QueuedConnection);
}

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
    if (on) {
        // The own copy may come back once more from outside (a clipboard
        // manager taking it over): it is not looked up then.
        MainForm->LastClipTime = ClipboardClockNow();
        MainForm->LastClipText = std::exchange(g_ownCopy, QString());
    }
    MainForm->ClipMonitorEnabled = on;
}

TClipboardWatchPause::TClipboardWatchPause()
{
    // Only copies made during this stretch of pauses count.
    if (g_pauses++ == 0) {
        g_missedCopy = false;
        g_ownCopy.clear();
    }
    SetClipboardMonitoring(false);
}

TClipboardWatchPause::~TClipboardWatchPause()
{
    // A pause outliving the main window (it goes at shutdown) leaves the
    // settings alone.
    if (--g_pauses != 0 || !MainForm)
        return;
    SetClipboardMonitoring(GetOptions()->WatchClipboard);
    if (g_missedCopy && GetOptions()->WatchClipboard)
        LookUpMissedCopy();
}

void PauseClipboardWatchWhileBlocked(QWidget* window)
{
    window->installEventFilter(new TBlockedWatchPause(window));
}

void NoteClipboardChangeWhilePaused()
{
    // The program's own copies are made by its commands (not under a modal
    // window) or are owned by it.
    if (g_pauses == 0)
        return;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (QGuiApplication::modalWindow() && !clipboard->ownsClipboard())
        g_missedCopy = true;
    else
        g_ownCopy = clipboard->text();
}
