/*
 * Reads and sets a window's place by its frame's corner, with frameless windows measured by their
 * client area throughout. The offset from frame to client area is kept as a property on the
 * window: NoteNormalFrame writes it in the normal state, and FrameCornerToClient reads it back in
 * the other states.
 */
#include "shell/views/FramePlace.h"

#include <QVariant>
#include <QWidget>
#include <QWindow>

QPoint FramePosition(const QWidget& window)
{
    // A frameless window's frame is its client area, whatever margins Qt
    // still remembers from before.
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        return window.geometry().topLeft();
    const QWindow* native = window.windowHandle();
    // Until the platform window exists there is no drawn frame to ask, so Qt's own idea of the
    // position serves.
    return native && native->handle() ? native->framePosition() : window.pos();
}

QSize FrameSize(const QWidget& window)
{
    return window.windowFlags().testFlag(Qt::FramelessWindowHint) ? window.size() : window.frameGeometry().size();
}

namespace {

const char* const NormalFrameOffset = "bwNormalFrameOffset";

bool HasNativeWindow(const QWidget& window)
{
    return window.windowHandle() && window.windowHandle()->handle();
}

QPoint NativeFrameOffset(const QWidget& window)
{
    const QMargins margins = window.windowHandle()->frameMargins();
    return {margins.left(), margins.top()};
}

}  // namespace

QPoint FrameCornerToClient(const QWidget& window)
{
    // Without a native window, the difference of Qt's two corners is the frame margins it assumes.
    if (!HasNativeWindow(window))
        return window.geometry().topLeft() - window.pos();
    const QVariant normal = window.property(NormalFrameOffset);
    // If nothing was noted in the normal state, the current margins are used instead.
    if (window.windowState() != Qt::WindowNoState && normal.isValid())
        return normal.toPoint();
    return NativeFrameOffset(window);
}

void NoteNormalFrame(QWidget& window)
{
    // Noting in any other state would overwrite the normal offset with that state's margins.
    if (window.windowState() == Qt::WindowNoState && HasNativeWindow(window)
        && !window.windowFlags().testFlag(Qt::FramelessWindowHint))
        window.setProperty(NormalFrameOffset, NativeFrameOffset(window));
}

void MoveFrameTo(QWidget& window, const QPoint& corner)
{
    // A frameless window's frame is its client area: placed as such, no
    // margins are added.
    if (window.windowFlags().testFlag(Qt::FramelessWindowHint))
        window.setGeometry(QRect(corner, window.size()));
    else
        window.move(corner);
}
