/*
 * Sets or clears the stay-on-top hint, by a separate path for a window already shown.
 */
#include "platform/widgets/StaysOnTop.h"

#include <QWidget>
#include <QWindow>

void SetWindowStaysOnTop(QWidget& window, bool on)
{
    if (window.windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const Qt::WindowFlags flags = window.windowFlags().setFlag(Qt::WindowStaysOnTopHint, on);
    if (window.isVisible() && window.windowHandle()) {
        // This only records the flags in the widget, so the native window is told separately.
        window.overrideWindowFlags(flags);
        window.windowHandle()->setFlags(flags);
    } else {
        window.setWindowFlags(flags);
    }
}
