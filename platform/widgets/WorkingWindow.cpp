/*
 * Remembers windows in the order of their activation, fed by Qt's focus changes. The lookup takes
 * the focused window first, then the latest remembered one that still shows.
 */
#include "platform/widgets/WorkingWindow.h"

#include <QGuiApplication>
#include <QList>
#include <QPointer>
#include <QWindow>

namespace {

// The windows in the order they were last activated, the latest last.
QList<QPointer<QWindow>>& ActivatedWindows()
{
    static QList<QPointer<QWindow>> windows;
    return windows;
}

bool CountsAsWorkingWindow(const QWindow* window)
{
    if (!window)
        return false;
    const Qt::WindowType type = window->type();
    return type != Qt::Popup && type != Qt::ToolTip && type != Qt::Tool && type != Qt::SplashScreen;
}

void NoteActivated(QWindow* window)
{
    if (!CountsAsWorkingWindow(window))
        return;
    QList<QPointer<QWindow>>& windows = ActivatedWindows();
    // Removing the old entry first keeps each window in the list once: A, B, then A again leaves
    // B, A.
    windows.removeIf([window](const QPointer<QWindow>& kept) { return kept.isNull() || kept == window; });
    windows.append(window);
}

}  // namespace

void TrackWorkingWindow()
{
    static bool tracking = false;
    // Without an application object the flag stays false, so a later call can still start the
    // tracking.
    if (tracking || !qGuiApp)
        return;
    tracking = true;
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, qGuiApp, &NoteActivated);
    // A window focused before the connection sends no signal, so it is noted here.
    NoteActivated(QGuiApplication::focusWindow());
}

QWindow* WorkingWindow()
{
    QWindow* focus = QGuiApplication::focusWindow();
    if (CountsAsWorkingWindow(focus))
        return focus;
    const QList<QPointer<QWindow>>& windows = ActivatedWindows();
    for (qsizetype at = windows.size() - 1; at >= 0; --at)
        if (windows[at] && windows[at]->isVisible())
            return windows[at];
    return nullptr;
}
