#pragma once
// Qt's own connection to the X server, for the requests the hot key and
// the window activation send beside Qt's; null outside X11.
#include <QGuiApplication>
#include <xcb/xcb.h>

inline xcb_connection_t* QtX11Connection()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}
