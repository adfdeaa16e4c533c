/*
 * Keeps one pointer to the services in use, which starts at a static null object and returns to it
 * on nullptr, so callers get a usable reference without checking for null.
 */
#include "foundation/desktop/MainFormServices.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

class TNullMainFormServices : public TMainFormServices {
public:
    void SetMainFormEnabled(bool) override {}
    QRect MainFormBounds() const override
    {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect();
    }
};

TNullMainFormServices NullServices;
TMainFormServices* CurrentServices = &NullServices;

} // namespace

void SetMainFormServices(TMainFormServices* Services)
{
    CurrentServices = Services ? Services : &NullServices;
}

TMainFormServices& MainFormServices()
{
    return *CurrentServices;
}
