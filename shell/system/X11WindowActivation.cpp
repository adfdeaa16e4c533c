/*
 * Brings a window to the front and gives it the input focus with a timestamp fresh from the X
 * server. ActivateOnX11 starts a series of attempts, each of which opens a short-lived connection
 * of its own. If a window manager handles activation, it is sent a request; otherwise the window
 * is raised and focused directly, which needs the window to be viewable. An attempt that returns
 * false is repeated from a timer, so the event loop keeps running in between.
 */
#include "shell/system/X11WindowActivation.h"

#include <QGuiApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

#include "shell/system/X11Connection.h"

namespace {

// A window being mapped is tried again this often, this many times.
constexpr int RetryDelayMs = 50;
// With 50 ms between them, the 20 repeats after the first attempt give a window about one second
// to appear.
constexpr int Retries = 20;

// A connection of our own: the time must be read from an event, and Qt's
// connection hands every event to Qt's reader.
class TOwnConnection {
public:
    // xcb_connect returns an object even when it fails, so the destructor can always disconnect
    // it. IsOpen has to be asked before the other methods are used.
    TOwnConnection() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~TOwnConnection() { xcb_disconnect(m_connection); }
    TOwnConnection(const TOwnConnection&) = delete;
    TOwnConnection& operator=(const TOwnConnection&) = delete;

    bool IsOpen() const { return !xcb_connection_has_error(m_connection); }
    xcb_connection_t* Get() const { return m_connection; }
    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data->root; }

    xcb_atom_t Atom(const char* name) const
    {
        // The 0 asks the server to create the atom if it does not exist yet.
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, quint16(std::strlen(name)), name),
                                  nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    // The 32-bit values of a property; empty when it is missing or the
    // window is gone.
    QList<quint32> Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) const
    {
        // Reads at most 1024 values, or 4096 bytes; anything beyond that is not seen.
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            m_connection, xcb_get_property(m_connection, 0, window, property, type, 0, 1024), nullptr);
        QList<quint32> values;
        // A missing property, or one of another type, does not come back with format 32 and
        // values, so the list stays empty.
        if (reply && reply->format == 32) {
            const auto* data = static_cast<const quint32*>(xcb_get_property_value(reply));
            // The length is in bytes here, so 8 bytes are two values.
            for (int i = 0; i < xcb_get_property_value_length(reply) / 4; ++i)
                values.append(data[i]);
        }
        std::free(reply);
        return values;
    }

private:
    xcb_connection_t* m_connection;
};

// The server's time now: a zero-length append to a property of a window
// made for it, whose PropertyNotify carries the time.
xcb_timestamp_t ServerTime(const TOwnConnection& x)
{
    xcb_connection_t* c = x.Get();
    const xcb_window_t window = xcb_generate_id(c);
    const quint32 events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // Property changes are selected as the window is created, so the notification of the append
    // below cannot be missed. The window is never mapped and stays invisible.
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, x.Root(), -1, -1, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t property = x.Atom("_BRUSHWELL_TIME");
    // Appending nothing leaves the property's content alone but still makes the server send the
    // notification.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, property, XCB_ATOM_STRING, 8, 0, nullptr);
    xcb_flush(c);
    // Remains the result if the connection breaks, since the wait then returns null and the loop
    // ends.
    xcb_timestamp_t time = XCB_CURRENT_TIME;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const bool found = (event->response_type & 0x7f) == XCB_PROPERTY_NOTIFY
                           && reinterpret_cast<xcb_property_notify_event_t*>(event)->window == window;
        if (found)
            time = reinterpret_cast<xcb_property_notify_event_t*>(event)->time;
        std::free(event);
        if (found)
            break;
    }
    xcb_destroy_window(c, window);
    return time;
}

// Whether a window manager runs that activates windows on request: its
// check window exists and it lists _NET_ACTIVE_WINDOW as supported.
bool ManagerActivates(const TOwnConnection& x, xcb_atom_t activeWindow)
{
    const xcb_atom_t check = x.Atom("_NET_SUPPORTING_WM_CHECK");
    const QList<quint32> manager = x.Property(x.Root(), check, XCB_ATOM_WINDOW);
    // A manager's check window must name itself in the same property. A value left on the root
    // window by a manager that has ended fails this, because its window is gone and gives an empty
    // list.
    if (manager.isEmpty() || x.Property(manager.first(), check, XCB_ATOM_WINDOW) != manager)
        return false;
    return x.Property(x.Root(), x.Atom("_NET_SUPPORTED"), XCB_ATOM_ATOM).contains(activeWindow);
}

bool Viewable(const TOwnConnection& x, xcb_window_t window)
{
    xcb_get_window_attributes_reply_t* reply =
        xcb_get_window_attributes_reply(x.Get(), xcb_get_window_attributes(x.Get(), window), nullptr);
    // Viewable means that the window and all its ancestors are mapped; a window that no longer
    // exists has no reply and counts as not viewable.
    const bool viewable = reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
    std::free(reply);
    return viewable;
}

void TryActivate(QPointer<QWidget> widget, int retriesLeft)
{
    // The widget may have been deleted while the timer ran, which leaves the pointer null and ends
    // the attempts.
    if (!widget || !widget->windowHandle())
        return;
    if (ActivateX11Window(quint32(widget->windowHandle()->winId())) || retriesLeft == 0)
        return;
    // The widget is also the timer's context, so the call is dropped if the widget goes first.
    QTimer::singleShot(RetryDelayMs, widget, [widget, retriesLeft] { TryActivate(widget, retriesLeft - 1); });
}

}  // namespace

bool X11WindowActivationAvailable()
{
    return QGuiApplication::platformName() == QLatin1String("xcb") && QtX11Connection();
}

// True means that the request was sent and processed by the server, not that the window has become
// active: a window manager may still decide otherwise. False means that nothing was asked for and
// another attempt may help.
bool ActivateX11Window(quint32 window)
{
    // Whatever Qt asked for the window (map, raise) is carried out first.
    if (xcb_connection_t* qt = QtX11Connection())
        std::free(xcb_get_input_focus_reply(qt, xcb_get_input_focus(qt), nullptr));
    const TOwnConnection x;
    if (!x.IsOpen())
        return false;
    xcb_connection_t* c = x.Get();
    const xcb_atom_t activeWindow = x.Atom("_NET_ACTIVE_WINDOW");
    if (ManagerActivates(x, activeWindow)) {
        xcb_client_message_event_t message;
        // The event is sent with all its 32 bytes, so the fields not set below must be zero.
        std::memset(&message, 0, sizeof message);
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = activeWindow;
        message.data.data32[0] = 2;   // a request of the user's
        message.data.data32[1] = ServerTime(x);
        // The request goes to the root window with the two masks a window manager listens for
        // there, not to the window itself.
        xcb_send_event(c, 0, x.Root(), XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
    } else {
        // The server rejects a focus request for a window that is not viewable, so the caller is
        // told to try later.
        if (!Viewable(x, window))
            return false;
        const quint32 above = XCB_STACK_MODE_ABOVE;
        xcb_configure_window(c, window, XCB_CONFIG_WINDOW_STACK_MODE, &above);
        xcb_set_input_focus(c, XCB_INPUT_FOCUS_PARENT, window, ServerTime(x));
    }
    // Waiting for a reply makes sure the server has handled the requests above before the
    // connection closes on return.
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    return true;
}

void ActivateOnX11(QWidget* window)
{
    // A child widget is replaced by its top-level window, the one a window manager can activate.
    if (window && X11WindowActivationAvailable())
        TryActivate(window->window(), Retries);
}
