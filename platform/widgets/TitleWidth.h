#pragma once
// The width a window needs for the window manager to show its title whole.
#include <QString>

class QWidget;

// The title as the window manager gets it: Qt adds the program's name.
QString TitleShown(const QString& caption);

// The window manager draws the title in its own bar, in a bold face beside
// the window's icon and its buttons, and cuts what does not fit: the
// width of the window's title in the bold form of its font, with room for
// about six buttons of the bar's height; at most nine tenths of the
// screen's available width.
int WholeTitleWidth(const QWidget& window);
