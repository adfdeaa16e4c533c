/*
 * Holds one system-wide key by grabbing it on the root window and turns its presses into the
 * activated signal. Both setters go through Retake, which releases the old grab, stores the new
 * wish and tries to grab again. A nonzero m_keycode is the sign of a held grab: release, event
 * filter and IsRegistered all depend on it. When a grab fails, the wish stays stored, the keycode
 * stays 0 and m_note holds the reason.
 */
#include "shell/system/X11HotKey.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyCombination>
#include <QTimer>
#include <cstdlib>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include "shell/system/X11Connection.h"
#include "shell/system/X11KeyCodes.h"

namespace {

xcb_window_t RootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The first keycode that gives the keysym; 0 none.
xcb_keycode_t KeycodeOf(xcb_connection_t* connection, quint32 keysym)
{
    xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(connection);
    if (!symbols)
        return 0;
    // The list ends with a zero entry, so its first element is 0 when no key gives the keysym.
    xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, keysym);
    const xcb_keycode_t code = codes ? codes[0] : 0;
    std::free(codes);
    xcb_key_symbols_free(symbols);
    return code;
}

// The four modifier sets of one hot key: alone, with CapsLock, NumLock and
// both.
QList<quint16> WithLocks(quint16 modifiers)
{
    // For Control, which is 4, the sets are 4, 6 with CapsLock, 20 with NumLock and 22 with both.
    return {modifiers, quint16(modifiers | XCB_MOD_MASK_LOCK), quint16(modifiers | XCB_MOD_MASK_2),
            quint16(modifiers | X11LockModifiers())};
}

// Grabs all four sets; false (after giving back the ones taken) when any
// failed, which for a key another client holds is BadAccess.
bool GrabAll(xcb_connection_t* connection, xcb_keycode_t keycode, quint16 modifiers)
{
    const xcb_window_t root = RootWindow(connection);
    // The four requests go out together and their answers are collected afterwards.
    QList<xcb_void_cookie_t> cookies;
    for (quint16 set : WithLocks(modifiers))
        cookies.append(xcb_grab_key_checked(connection, 1, root, set, keycode, XCB_GRAB_MODE_ASYNC,
                                            XCB_GRAB_MODE_ASYNC));
    bool taken = true;
    // The loop goes on after a failure, because each checked request has its own error to fetch
    // and free.
    for (const xcb_void_cookie_t& cookie : cookies) {
        if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
            taken = false;
            std::free(error);
        }
    }
    return taken;
}

// Gives back the four sets; a grab this client does not hold stays.
void UngrabAll(xcb_connection_t* connection, xcb_keycode_t keycode, quint16 modifiers)
{
    const xcb_window_t root = RootWindow(connection);
    for (quint16 set : WithLocks(modifiers))
        xcb_ungrab_key(connection, keycode, root, set);
    // Ungrabbing waits for no answer, so without the flush the requests could stay in the output
    // buffer and the key stay taken.
    xcb_flush(connection);
}

}  // namespace

bool X11HotKeyAvailable()
{
    return QtX11Connection() != nullptr;
}

TX11HotKey::TX11HotKey()
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TX11HotKey::~TX11HotKey()
{
    // Releases the key while the connection can still be reached; the application object may
    // already be gone, hence the test below.
    Ungrab();
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TX11HotKey::setShortcut(TShortCut shortCut)
{
    Retake(shortCut, m_active);
}

void TX11HotKey::setActive(bool active)
{
    Retake(m_shortCut, active);
}

void TX11HotKey::Retake(TShortCut shortCut, bool active)
{
    // Setting the same values again does nothing, so a grab that failed is not retried until the
    // key or the active state changes.
    if (shortCut == m_shortCut && active == m_active)
        return;
    // Must come before the grab, which overwrites the keycode and modifiers needed to release the
    // old key.
    Ungrab();
    m_shortCut = shortCut;
    m_active = active;
    Grab();
}

void TX11HotKey::Grab()
{
    m_note.clear();
    xcb_connection_t* connection = QtX11Connection();
    if (!m_active || !m_shortCut || !connection)
        return;
    const QKeyCombination key = QKeyCombination::fromCombined(m_shortCut);
    const quint32 keysym = X11KeysymOfQtKey(key.key());
    const xcb_keycode_t keycode = keysym ? KeycodeOf(connection, keysym) : 0;
    if (!keycode) {
        m_note = HotKeyUnknownNote(m_shortCut);
        return;
    }
    const quint16 modifiers = X11ModifiersOfQt(key.keyboardModifiers());
    if (!GrabAll(connection, keycode, modifiers)) {
        // Some of the four sets may have been granted before another was refused, and those would
        // keep blocking the key for other programs.
        UngrabAll(connection, keycode, modifiers);
        m_note = HotKeyTakenNote(m_shortCut);
        return;
    }
    m_keycode = keycode;
    m_modifiers = modifiers;
}

void TX11HotKey::Ungrab()
{
    if (!m_keycode)
        return;
    if (xcb_connection_t* connection = QtX11Connection())
        UngrabAll(connection, m_keycode, m_modifiers);
    m_keycode = 0;
    m_modifiers = 0;
}

bool TX11HotKey::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (!m_keycode || eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit only marks events sent by another client, so it is masked off before the type is
    // compared.
    if ((event->response_type & 0x7f) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<const xcb_key_press_event_t*>(message);
    // With NumLock on, Control arrives as 20 and is reduced to 4, which equals the stored
    // modifiers.
    if (press->detail != m_keycode || X11GrabModifiers(press->state) != m_modifiers)
        return false;
    // The handler raises windows: it runs after the event filter returns.
    QTimer::singleShot(0, this, &TGlobalHotKey::activated);
    // The press is used up here and Qt does not handle it as ordinary input.
    return true;
}
