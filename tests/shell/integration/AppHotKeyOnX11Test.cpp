// The hot key on a real X server: Ctrl+\ pressed through XTEST (xdotool)
// reaches it, also with NumLock on; a key another X client holds is not
// taken, silently (any message box fails the test); and the key is given
// back when the hot key turns inactive, changes or goes. Suites named
// *OnX11 run only under xvfb-run with the xcb platform
// (tests/CMakeLists.txt registers them so).
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>
#include <xcb/xcb_keysyms.h>

#include "shell/system/GlobalHotKey.h"
#include "shell/system/X11KeyCodes.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/X11Connection.h"

namespace {

const TShortCut CtrlBackslash = QKeyCombination(Qt::ControlModifier, Qt::Key_Backslash).toCombined();
const TShortCut CtrlShiftK = QKeyCombination(Qt::ControlModifier | Qt::ShiftModifier, Qt::Key_K).toCombined();

xcb_window_t Root(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// A round trip: every request sent before it has been carried out.
void Sync(xcb_connection_t* connection)
{
    std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

// Another X client, on its own connection, that grabs keys as the hot key
// does.
class TOtherClient {
public:
    TOtherClient() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~TOtherClient() { xcb_disconnect(m_connection); }
    TOtherClient(const TOtherClient&) = delete;
    TOtherClient& operator=(const TOtherClient&) = delete;

    bool Grab(TShortCut shortCut)
    {
        bool taken = true;
        for (xcb_void_cookie_t cookie : Requests(shortCut, true)) {
            if (xcb_generic_error_t* error = xcb_request_check(m_connection, cookie)) {
                taken = false;
                std::free(error);
            }
        }
        return taken;
    }
    void Ungrab(TShortCut shortCut)
    {
        Requests(shortCut, false);
        Sync(m_connection);
    }

private:
    QList<xcb_void_cookie_t> Requests(TShortCut shortCut, bool grab)
    {
        const QKeyCombination key = QKeyCombination::fromCombined(shortCut);
        xcb_key_symbols_t* symbols = xcb_key_symbols_alloc(m_connection);
        xcb_keycode_t* codes = xcb_key_symbols_get_keycode(symbols, X11KeysymOfQtKey(key.key()));
        const xcb_keycode_t keycode = codes ? codes[0] : 0;
        std::free(codes);
        xcb_key_symbols_free(symbols);
        const quint16 modifiers = X11ModifiersOfQt(key.keyboardModifiers());
        QList<xcb_void_cookie_t> cookies;
        const quint16 lock = XCB_MOD_MASK_LOCK;
        const quint16 numLock = XCB_MOD_MASK_2;
        for (const quint16 locks : {quint16(0), lock, numLock, quint16(lock | numLock)}) {
            const quint16 set = modifiers | locks;
            cookies.append(grab ? xcb_grab_key_checked(m_connection, 1, Root(m_connection), set, keycode,
                                                       XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC)
                                : xcb_ungrab_key_checked(m_connection, keycode, Root(m_connection), set));
        }
        return cookies;
    }

    xcb_connection_t* m_connection;
};

class AppHotKeyOnX11 : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "this test needs an X server: run it under xvfb-run with QT_QPA_PLATFORM=xcb";
        m_xdotool = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        ASSERT_FALSE(m_xdotool.isEmpty()) << "xdotool is missing (Debian package xdotool)";
    }

    // The hot key of this session, active on the key.
    std::unique_ptr<TGlobalHotKey> ActiveHotKey(TShortCut shortCut)
    {
        std::unique_ptr<TGlobalHotKey> hotKey = CreateGlobalHotKey();
        hotKey->setShortcut(shortCut);
        hotKey->setActive(true);
        Sync(QtConnection());
        return hotKey;
    }

    // Presses keys as a user would (xdotool's names); the process started
    // here is the one ended when it hangs.
    void Press(const QString& keys)
    {
        QProcess xdotool;
        xdotool.start(m_xdotool, {QStringLiteral("key"), keys});
        ASSERT_TRUE(xdotool.waitForStarted(5000)) << xdotool.errorString().toStdString();
        if (!xdotool.waitForFinished(10000)) {
            xdotool.kill();
            xdotool.waitForFinished(5000);
            FAIL() << "xdotool key " << keys.toStdString() << " did not end";
        }
    }

    // Whether pressing the keys makes the hot key fire within the time.
    bool Fires(TGlobalHotKey& hotKey, const QString& keys, int ms = 5000)
    {
        int activations = 0;
        const QMetaObject::Connection counting =
            QObject::connect(&hotKey, &TGlobalHotKey::activated, [&activations] { ++activations; });
        Press(keys);
        const QDeadlineTimer deadline(ms);
        while (activations == 0 && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QObject::disconnect(counting);
        return activations > 0;
    }

    static bool NumLockOn()
    {
        xcb_connection_t* connection = QtConnection();
        xcb_query_pointer_reply_t* pointer =
            xcb_query_pointer_reply(connection, xcb_query_pointer(connection, Root(connection)), nullptr);
        const bool on = pointer && (pointer->mask & XCB_MOD_MASK_2);
        std::free(pointer);
        return on;
    }

    QString m_xdotool;
};

TEST_F(AppHotKeyOnX11, PressesReachTheHotKeyAlsoWithNumLockOn)
{
    std::unique_ptr<TGlobalHotKey> hotKey = ActiveHotKey(CtrlBackslash);
    ASSERT_TRUE(hotKey->IsSupported());
    ASSERT_TRUE(hotKey->IsRegistered()) << hotKey->Note().toStdString();
    EXPECT_TRUE(hotKey->Note().isEmpty());
    EXPECT_TRUE(Fires(*hotKey, QStringLiteral("ctrl+backslash")));
    EXPECT_FALSE(Fires(*hotKey, QStringLiteral("backslash"), 1000));

    Press(QStringLiteral("Num_Lock"));
    ASSERT_TRUE(NumLockOn());
    EXPECT_TRUE(Fires(*hotKey, QStringLiteral("ctrl+backslash")));
    Press(QStringLiteral("Num_Lock"));
    EXPECT_FALSE(NumLockOn());
}

TEST_F(AppHotKeyOnX11, AKeyAnotherClientHoldsStaysSilentlyInactive)
{
    TOtherClient other;
    ASSERT_TRUE(other.Grab(CtrlBackslash));
    std::unique_ptr<TGlobalHotKey> hotKey = ActiveHotKey(CtrlBackslash);
    EXPECT_FALSE(hotKey->IsRegistered());
    EXPECT_EQ(hotKey->Note(), HotKeyTakenNote(CtrlBackslash));
    EXPECT_FALSE(Fires(*hotKey, QStringLiteral("ctrl+backslash"), 1000));

    // Once the other client lets go, the next set-up takes the key.
    other.Ungrab(CtrlBackslash);
    hotKey->setActive(false);
    hotKey->setActive(true);
    EXPECT_TRUE(hotKey->IsRegistered());
    EXPECT_TRUE(hotKey->Note().isEmpty());
    EXPECT_TRUE(Fires(*hotKey, QStringLiteral("ctrl+backslash")));
}

TEST_F(AppHotKeyOnX11, TheKeyIsGivenBackWhenInactiveChangedOrGone)
{
    TOtherClient other;
    std::unique_ptr<TGlobalHotKey> hotKey = ActiveHotKey(CtrlBackslash);
    ASSERT_TRUE(hotKey->IsRegistered());
    EXPECT_FALSE(other.Grab(CtrlBackslash));

    hotKey->setActive(false);
    Sync(QtConnection());
    EXPECT_TRUE(other.Grab(CtrlBackslash));
    other.Ungrab(CtrlBackslash);

    hotKey->setActive(true);
    hotKey->setShortcut(CtrlShiftK);
    Sync(QtConnection());
    EXPECT_TRUE(hotKey->IsRegistered());
    EXPECT_TRUE(other.Grab(CtrlBackslash));
    EXPECT_FALSE(other.Grab(CtrlShiftK));
    other.Ungrab(CtrlBackslash);

    hotKey.reset();
    Sync(QtConnection());
    EXPECT_TRUE(other.Grab(CtrlShiftK));
    other.Ungrab(CtrlShiftK);
}

}  // namespace
