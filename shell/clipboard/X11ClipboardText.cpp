#include "shell/clipboard/X11ClipboardText.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <xcb/xcb.h>

namespace {

constexpr int AnswerTimeoutMs = 5000;
// More than any owner puts into one chunk of an incremental transfer.
constexpr qsizetype WholeChunk = qsizetype(1) << 30;

struct TFree {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using TReply = std::unique_ptr<T, TFree>;

struct TDisconnect {
    void operator()(xcb_connection_t* c) const { xcb_disconnect(c); }
};

xcb_atom_t Atom(xcb_connection_t* c, const char* name)
{
    const TReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(std::strlen(name)), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

// The next event of the type, waiting no longer than the deadline; others
// are dropped.
TReply<xcb_generic_event_t> NextEvent(xcb_connection_t* c, uint8_t type, const QDeadlineTimer& deadline)
{
    for (;;) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            TReply<xcb_generic_event_t> held(event);
            if ((event->response_type & 0x7f) == type)
                return held;
        }
        if (xcb_connection_has_error(c) || deadline.hasExpired())
            return nullptr;
        pollfd descriptor{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&descriptor, 1, int(qMax<qint64>(deadline.remainingTime(), 1)));
    }
}

// Takes at most maxBytes of the property's value; the property is deleted
// when it was read whole, which asks an incremental sender for more.
bool TakeProperty(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, qsizetype maxBytes,
                  xcb_atom_t& type, QByteArray& value)
{
    const uint32_t words = uint32_t((maxBytes + 3) / 4);
    const TReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, words), nullptr));
    if (!reply)
        return false;
    type = reply->type;
    value = QByteArray(static_cast<const char*>(xcb_get_property_value(reply.get())),
                       xcb_get_property_value_length(reply.get()));
    return true;
}

// An incremental transfer: chunk after chunk, each announced by a new
// value of the property and asked for by deleting it, until an empty one.
// Beyond maxBytes the chunks are taken and dropped: an owner sends one
// transfer at a time, and one left unfinished would keep it waiting.
bool TakeIncrements(xcb_connection_t* c, xcb_window_t window, xcb_atom_t property, qsizetype maxBytes,
                    QByteArray& text)
{
    text.clear();
    for (;;) {
        // The owner has the time to answer for each chunk, so that a long
        // copy on a busy machine is not given up half read.
        const TReply<xcb_generic_event_t> event =
            NextEvent(c, XCB_PROPERTY_NOTIFY, QDeadlineTimer(AnswerTimeoutMs));
        if (!event)
            return false;
        const auto* notify = reinterpret_cast<const xcb_property_notify_event_t*>(event.get());
        if (notify->atom != property || notify->state != XCB_PROPERTY_NEW_VALUE)
            continue;
        xcb_atom_t type = XCB_ATOM_NONE;
        QByteArray chunk;
        if (!TakeProperty(c, window, property, WholeChunk, type, chunk))
            return false;
        if (chunk.isEmpty())
            return true;
        if (text.size() < maxBytes)
            text += chunk.first(qMin(chunk.size(), maxBytes - text.size()));
    }
}

}  // namespace

bool ReadX11ClipboardText(qsizetype maxBytes, QByteArray& text)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return false;
    const std::unique_ptr<xcb_connection_t, TDisconnect> connection(xcb_connect(nullptr, nullptr));
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c))
        return false;
    const xcb_atom_t clipboard = Atom(c, "CLIPBOARD");
    const xcb_atom_t utf8 = Atom(c, "UTF8_STRING");
    const xcb_atom_t incremental = Atom(c, "INCR");
    const xcb_atom_t property = Atom(c, "BRUSHWELL_CLIPBOARD");
    const TReply<xcb_get_selection_owner_reply_t> owner(
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr));
    if (!owner || owner->owner == XCB_NONE)
        return false;

    // An input-only window of this connection receives the text.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &events);
    xcb_convert_selection(c, window, clipboard, utf8, property, XCB_CURRENT_TIME);
    xcb_flush(c);

    const QDeadlineTimer deadline(AnswerTimeoutMs);
    const TReply<xcb_generic_event_t> answer = NextEvent(c, XCB_SELECTION_NOTIFY, deadline);
    if (!answer || reinterpret_cast<const xcb_selection_notify_event_t*>(answer.get())->property == XCB_NONE)
        return false;
    xcb_atom_t type = XCB_ATOM_NONE;
    if (!TakeProperty(c, window, property, maxBytes, type, text))
        return false;
    if (type == incremental) {
        xcb_flush(c);
        return TakeIncrements(c, window, property, maxBytes, text);
    }
    return type == utf8;
}
