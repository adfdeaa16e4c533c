#include "foundation/ui/TopmostWindows.h"

#include <QApplication>

#include "platform/widgets/StaysOnTop.h"

TTopmostWindowsSuspended::TTopmostWindowsSuspended()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowFlags().testFlag(Qt::WindowStaysOnTopHint))
            m_windows.append(w);
    for (QWidget* w : std::as_const(m_windows))
        SetWindowStaysOnTop(*w, false);
}

TTopmostWindowsSuspended::~TTopmostWindowsSuspended()
{
    for (QWidget* w : std::as_const(m_windows))
        if (w)
            SetWindowStaysOnTop(*w, true);
}

std::unique_ptr<TTopmostWindowsStepBack> TTopmostWindowsSuspended::Make()
{
    return std::make_unique<TTopmostWindowsSuspended>();
}
