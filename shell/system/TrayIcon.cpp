#include "shell/system/TrayIcon.h"

#include <QSystemTrayIcon>

namespace {

// The icon as a QSystemTrayIcon, made when it is shown. It is made and
// shown also where no notification area exists yet: on X11 Qt then
// watches for the area's manager and docks the icon once a panel starts.
class TQtTrayIcon : public TTrayIcon {
public:
    bool Show(const QIcon& icon, const QString& hint, QMenu* menu) override
    {
        m_icon = std::make_unique<QSystemTrayIcon>(icon);
        m_icon->setToolTip(hint);
        m_icon->setContextMenu(menu);
        connect(m_icon.get(), &QSystemTrayIcon::activated, this, &TQtTrayIcon::Activated);
        m_icon->show();
        return QSystemTrayIcon::isSystemTrayAvailable();
    }

private:
    void Activated(QSystemTrayIcon::ActivationReason reason)
    {
        switch (reason) {
        case QSystemTrayIcon::Context: Q_EMIT MouseDown(Qt::RightButton); break;
        case QSystemTrayIcon::MiddleClick: Q_EMIT MouseDown(Qt::MiddleButton); break;
        case QSystemTrayIcon::Trigger:
        case QSystemTrayIcon::DoubleClick: Q_EMIT MouseDown(Qt::LeftButton); break;
        case QSystemTrayIcon::Unknown: break;
        }
    }

    std::unique_ptr<QSystemTrayIcon> m_icon;
};

TTrayIconFactory& TrayIconFactory()
{
    static TTrayIconFactory factory;
    return factory;
}

}  // namespace

std::unique_ptr<TTrayIcon> CreateTrayIcon()
{
    if (TrayIconFactory())
        return TrayIconFactory()();
    return std::make_unique<TQtTrayIcon>();
}

void SetTrayIconFactory(TTrayIconFactory factory)
{
    TrayIconFactory() = std::move(factory);
}
