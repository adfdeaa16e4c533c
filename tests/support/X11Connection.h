#pragma once
// The X server connection Qt's xcb platform opened, for tests that ask the
// server directly what it shows: window properties, the frames a window
// manager drew, the stacking order and the active window as the window
// manager announces them. Qt's own idea of its windows is not asked: it is
// what is tested.
#include <QByteArray>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <xcb/xcb.h>

inline xcb_connection_t* QtConnection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

// The atom of that name on the connection (made when missing).
inline xcb_atom_t InternAtom(xcb_connection_t* connection, const QByteArray& name)
{
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, uint16_t(name.size()), name.constData()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

inline xcb_window_t RootWindow()
{
    return xcb_setup_roots_iterator(xcb_get_setup(QtConnection())).data->root;
}

// The value of a window's property, as the X server holds it (empty when
// the window has none).
inline QByteArray WindowProperty(xcb_window_t window, const QByteArray& name, xcb_atom_t type, uint32_t longs)
{
    xcb_connection_t* connection = QtConnection();
    const xcb_atom_t atom = InternAtom(connection, name);
    if (atom == XCB_ATOM_NONE)
        return {};
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, atom, type, 0, longs), nullptr);
    QByteArray value;
    if (property)
        value = QByteArray(static_cast<const char*>(xcb_get_property_value(property)),
                           xcb_get_property_value_length(property));
    std::free(property);
    return value;
}

// A property of 32-bit items (CARDINAL, WINDOW) as a list.
inline QList<quint32> WindowLongs(xcb_window_t window, const QByteArray& name, xcb_atom_t type, uint32_t longs)
{
    const QByteArray value = WindowProperty(window, name, type, longs);
    QList<quint32> items;
    for (qsizetype at = 0; at + 4 <= value.size(); at += 4)
        items.append(*reinterpret_cast<const quint32*>(value.constData() + at));
    return items;
}

// Whether a window manager has announced itself on the root window.
inline bool WindowManagerRunning()
{
    return !WindowProperty(RootWindow(), "_NET_SUPPORTING_WM_CHECK", XCB_ATOM_WINDOW, 1).isEmpty();
}

inline xcb_window_t XWindowOf(const QWidget& window)
{
    return window.windowHandle() ? xcb_window_t(window.windowHandle()->winId()) : xcb_window_t(XCB_WINDOW_NONE);
}

// The window's frame as the X server shows it: the client area's place on
// the root window and size, grown by the frame extents the window manager
// announced.
inline QRect FrameRectOnScreen(xcb_window_t id)
{
    xcb_connection_t* connection = QtConnection();
    xcb_translate_coordinates_reply_t* place = xcb_translate_coordinates_reply(
        connection, xcb_translate_coordinates(connection, id, RootWindow(), 0, 0), nullptr);
    xcb_get_geometry_reply_t* geometry = xcb_get_geometry_reply(connection, xcb_get_geometry(connection, id), nullptr);
    QRect frame(-1, -1, 0, 0);
    if (place && geometry)
        frame = QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
    std::free(place);
    std::free(geometry);
    const QList<quint32> sides = WindowLongs(id, "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4);   // left, right, top, bottom
    if (sides.size() == 4)
        frame.adjust(-int(sides[0]), -int(sides[2]), int(sides[1]), int(sides[3]));
    return frame;
}
inline QRect FrameRectOnScreen(const QWidget& window)
{
    return FrameRectOnScreen(XWindowOf(window));
}
inline QPoint FrameOnScreen(const QWidget& window)
{
    return FrameRectOnScreen(window).topLeft();
}

// The screen's area that the window manager leaves to windows (without
// panels and docks) on desktop 0.
inline QRect WorkArea()
{
    const QList<quint32> area = WindowLongs(RootWindow(), "_NET_WORKAREA", XCB_ATOM_CARDINAL, 4);
    return area.size() == 4 ? QRect(int(area[0]), int(area[1]), int(area[2]), int(area[3])) : QRect();
}

// The managed windows from the bottom of the stack to its top.
inline QList<quint32> Stacking()
{
    return WindowLongs(RootWindow(), "_NET_CLIENT_LIST_STACKING", XCB_ATOM_WINDOW, 1024);
}

// Whether the window manager stacks the first window above the second.
inline bool StackedAbove(xcb_window_t upper, xcb_window_t lower)
{
    const QList<quint32> stack = Stacking();
    const qsizetype top = stack.indexOf(upper);
    return top >= 0 && stack.indexOf(lower) >= 0 && top > stack.indexOf(lower);
}

// The window the window manager has given the focus.
inline xcb_window_t ActiveWindow()
{
    const QList<quint32> active = WindowLongs(RootWindow(), "_NET_ACTIVE_WINDOW", XCB_ATOM_WINDOW, 1);
    return active.isEmpty() ? xcb_window_t(XCB_WINDOW_NONE) : active.first();
}
