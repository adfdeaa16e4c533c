#pragma once
// The program's icon in the desktop's notification area: the interface the
// main window holds, and the factory that makes the desktop's icon (tests
// install a fake). A desktop without a notification area (a bare X server,
// GNOME without its extension) shows nothing, and nothing is reported: the
// program works as before without the icon. On X11 an area that appears
// later (a panel started after the program) gets the icon then.
#include <QObject>
#include <functional>
#include <memory>

class QIcon;
class QMenu;
class QString;

class TTrayIcon : public QObject {
    Q_OBJECT
public:
    // Shows the icon with its hint and its menu (not owned; the right
    // button opens it). False when the desktop has no notification area
    // now.
    virtual bool Show(const QIcon& icon, const QString& hint, QMenu* menu) = 0;

Q_SIGNALS:
    // A mouse button pressed on the icon: a click or double click comes as
    // the left button, a middle click as the middle one, the menu request
    // as the right one.
    void MouseDown(Qt::MouseButton button);
};

using TTrayIconFactory = std::function<std::unique_ptr<TTrayIcon>()>;
// The desktop's tray icon, or what the installed factory makes.
std::unique_ptr<TTrayIcon> CreateTrayIcon();
// Installs a factory for tests; an empty one restores the desktop's icon.
void SetTrayIconFactory(TTrayIconFactory factory);
