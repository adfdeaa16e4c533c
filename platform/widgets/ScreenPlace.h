#pragma once
// Windows within the screen's available area (the screen less its panels),
// frame and title bar included, so that a window opens where the user can
// reach its title bar and its buttons.
//
// Qt places a dialog (centred over its owner, or where the dialog moves
// itself) by the frame's corner, but before the window manager has framed
// the window it knows no frame: the window's inside lands at that corner
// and the title bar above it, off the screen's top for a tall dialog. The
// frame the window manager will draw is that of the program's framed
// windows.
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>

class QWidget;

// frame moved (and, down to minimum, shrunk) into area; where even the
// minimum is larger, its top left corner stays within area, so that the
// title bar can be reached.
QRect FrameWithinArea(const QRect& frame, const QRect& area, const QSize& minimum);

// What the window manager draws around window: its own frame once it has
// one, else that of the window's owner, the active window or another
// framed window of the program; none for a frameless window.
QMargins ExpectedFrameMargins(const QWidget& window);

// Puts window's frame, whose corner is where Qt or the window placed it,
// within the available area of the screen it stands on, at its own size or
// as much as the area holds. The window keeps its state.
void PlaceWithinScreen(QWidget& window);

// Places every dialog and framed tool window as it shows, after it placed
// itself and before the window manager maps it. One is installed at start
// (InstallPlatformUi).
class TDialogsOnScreen : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
