#include "foundation/ui/TopmostWindows.h"

#include <QApplication>
#include <QWindow>

TTopmostWindowsSuspended::TTopmostWindowsSuspended()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            m_windows.append({w, w->isVisible()});
    for (const TWindow& entry : m_windows)
        SetStaysOnTop(entry, false);
}

TTopmostWindowsSuspended::~TTopmostWindowsSuspended()
{
    for (const TWindow& entry : m_windows)
        if (entry.widget)
            SetStaysOnTop(entry, true);
}

std::unique_ptr<TTopmostWindowsStepBack> TTopmostWindowsSuspended::Make()
{
    return std::make_unique<TTopmostWindowsSuspended>();
}

void TTopmostWindowsSuspended::SetStaysOnTop(const TWindow& entry, bool on)
{
    QWidget* window = entry.widget;
    const Qt::WindowFlags flags = window->windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    // A shown window is told in place (the window manager's "above"
    // state): a widget's flag change hides it and shows it again, which
    // maps it anew, in front of the window the user works in and out of
    // the focus order.
    if (entry.visible && window->windowHandle()) {
        window->overrideWindowFlags(flags);
        window->windowHandle()->setFlags(flags);
    } else {
        window->setWindowFlags(flags);
    }
}
