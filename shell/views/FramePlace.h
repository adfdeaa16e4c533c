#pragma once
// A top-level window's place as its frame's corner, as the user sees it.
// Qt's pos() and move() count with the frame margins the widget last knew,
// and it keeps a title bar's margins when the window becomes frameless: the
// mini view's strip would land that far below and right of its place, and
// report a place it is not at. The native window knows the frame the
// window manager drew (none without one).
#include <QPoint>
#include <QSize>

class QWidget;

QPoint FramePosition(const QWidget& window);
QSize FrameSize(const QWidget& window);
// From the frame's corner to the client area's, of the window in its normal
// state: a window manager draws a maximized window without its borders,
// while its stored place is that of its normal frame.
QPoint FrameCornerToClient(const QWidget& window);
// Notes the normal frame's offset for the maximized window; called as the
// window moves.
void NoteNormalFrame(QWidget& window);
void MoveFrameTo(QWidget& window, const QPoint& corner);
