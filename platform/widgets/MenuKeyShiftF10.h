#pragma once
// Shift+F10 opens the menu the right button opens, as the Menu key does:
// keyboards without a Menu key have no other way to a right-click menu.
// On X11 Qt turns only the Menu key into a keyboard context menu request;
// this application filter turns Shift+F10 into the same request, to the
// window of the widget that has the focus, which hands it to that widget
// at its cursor or current item. A command of the window with Shift+F10
// keeps the key. One is installed at start (InstallPlatformUi).
#include <QObject>

class TShiftF10MenuKey : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
