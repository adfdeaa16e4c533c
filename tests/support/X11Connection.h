#pragma once
// The X server connection Qt's xcb platform opened, for tests that ask the
// server directly what it shows.
#include <QGuiApplication>
#include <xcb/xcb.h>

inline xcb_connection_t* QtConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}
