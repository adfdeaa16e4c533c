/*
 * Moves a window over the middle of the main window, then pushes it back inside the screen's
 * available area.
 */
#include "shell/windows/WindowPlacement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

#include "shell/Main.h"

void CenterOverMainForm(QWidget* window)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    QRect frame = window->frameGeometry();
    frame.moveCenter(MainForm ? MainForm->frameGeometry().center() : area.center());
    if (area.isValid()) {
        // The inner max keeps clamp's bounds in order: a frame 1200 wide on an area 0..999 would
        // give -200, so 0 is used.
        frame.moveLeft(std::clamp(frame.left(), area.left(), std::max(area.left(), area.right() + 1 - frame.width())));
        frame.moveTop(std::clamp(frame.top(), area.top(), std::max(area.top(), area.bottom() + 1 - frame.height())));
    }
    window->move(frame.topLeft());
}
