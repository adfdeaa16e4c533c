#include "foundation/ui/TopmostWindows.h"

#include <QApplication>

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
    entry.widget->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing a window's flags hides it; show it again as it was.
    if (entry.visible)
        entry.widget->show();
}
