// Calling the program up on a real X server, with the real program: two
// instances with user folders of their own, "a" and "c" (c without the hot
// key), run on a virtual X server the test starts; c has the focus. The
// hot key (pressed through xdotool) and a later start's hand-over, with
// and without a document, must give a's window the focus and put it above
// c's: on a bare server and under openbox. And a notification area that
// appears after the start gets the program's icon. The test starts and
// ends every process (Xvfb, openbox, the instances) by its id. The raised
// window is saved in build/screenshots/raised-bare.png and
// raised-openbox.png for a person to look at.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

#include "platform/files/TextFile.h"
#include "tests/shell/integration/ProgramOnX11.h"

namespace {

const QString Screenshots = QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots"));

// An X connection of the test's own to the virtual server.
class TConnection {
public:
    explicit TConnection(const QString& display) : m_c(xcb_connect(display.toLatin1().constData(), nullptr)) {}
    ~TConnection() { xcb_disconnect(m_c); }
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    xcb_connection_t* Get() const { return m_c; }
    xcb_window_t Root() const { return xcb_setup_roots_iterator(xcb_get_setup(m_c)).data->root; }
    xcb_atom_t Atom(const char* name) const
    {
        xcb_intern_atom_reply_t* reply =
            xcb_intern_atom_reply(m_c, xcb_intern_atom(m_c, 0, quint16(std::strlen(name)), name), nullptr);
        const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
        std::free(reply);
        return atom;
    }

    // The child of the root that holds the window (its frame under a
    // window manager, else the window itself).
    xcb_window_t TopLevelOf(xcb_window_t window) const
    {
        for (;;) {
            xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, window), nullptr);
            const xcb_window_t parent = tree ? tree->parent : XCB_WINDOW_NONE;
            std::free(tree);
            if (parent == XCB_WINDOW_NONE || parent == Root())
                return window;
            window = parent;
        }
    }
    // Whether the first window is stacked above the second.
    bool Above(xcb_window_t upper, xcb_window_t lower) const
    {
        const xcb_window_t top = TopLevelOf(upper);
        const xcb_window_t bottom = TopLevelOf(lower);
        xcb_query_tree_reply_t* tree = xcb_query_tree_reply(m_c, xcb_query_tree(m_c, Root()), nullptr);
        int topAt = -1;
        int bottomAt = -1;
        if (tree) {
            const xcb_window_t* children = xcb_query_tree_children(tree);
            for (int i = 0; i < xcb_query_tree_children_length(tree); ++i) {
                if (children[i] == top)
                    topAt = i;
                if (children[i] == bottom)
                    bottomAt = i;
            }
        }
        std::free(tree);
        return topAt >= 0 && bottomAt >= 0 && topAt > bottomAt;   // bottom to top
    }

private:
    xcb_connection_t* m_c;
};

// A notification area: owns the tray selection of screen 0, tells the
// clients so as a tray manager does (the MANAGER message) and sees the
// icons' dock requests.
class TFakeTray {
public:
    explicit TFakeTray(const TConnection& x) : m_x(x), m_window(xcb_generate_id(x.Get()))
    {
        xcb_create_window(x.Get(), XCB_COPY_FROM_PARENT, m_window, x.Root(), 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT, 0, nullptr);
        const xcb_atom_t selection = x.Atom("_NET_SYSTEM_TRAY_S0");
        xcb_set_selection_owner(x.Get(), m_window, selection, XCB_CURRENT_TIME);
        xcb_client_message_event_t manager;
        std::memset(&manager, 0, sizeof manager);
        manager.response_type = XCB_CLIENT_MESSAGE;
        manager.format = 32;
        manager.window = x.Root();
        manager.type = x.Atom("MANAGER");
        manager.data.data32[0] = XCB_CURRENT_TIME;
        manager.data.data32[1] = selection;
        manager.data.data32[2] = m_window;
        xcb_send_event(x.Get(), 0, x.Root(), XCB_EVENT_MASK_STRUCTURE_NOTIFY, reinterpret_cast<const char*>(&manager));
        xcb_flush(x.Get());
    }

    // Whether an icon asked to dock within the time.
    bool DockRequested(int ms)
    {
        const xcb_atom_t opcode = m_x.Atom("_NET_SYSTEM_TRAY_OPCODE");
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            while (xcb_generic_event_t* event = xcb_poll_for_event(m_x.Get())) {
                const auto* message = reinterpret_cast<xcb_client_message_event_t*>(event);
                const bool dock = (event->response_type & 0x7f) == XCB_CLIENT_MESSAGE && message->type == opcode
                                  && message->data.data32[1] == 0;   // SYSTEM_TRAY_REQUEST_DOCK
                std::free(event);
                if (dock)
                    return true;
            }
            QThread::msleep(20);
        }
        return false;
    }

private:
    const TConnection& m_x;
    xcb_window_t m_window;
};

class WindowToFront : public ProgramOnX11Test {
protected:
    quint32 StartInstance(const QString& name, bool hotKey)
    {
        return ProgramOnX11Test::StartInstance(
            name, hotKey ? QStringList() : QStringList{QStringLiteral("[System]"), QStringLiteral("AppHotKeyActive=0")});
    }

    qint64 FocusPid() const
    {
        return m_x.Xdotool({QStringLiteral("getwindowfocus"), QStringLiteral("getwindowpid")}).toLongLong();
    }

    // A later start over a's user folder; it hands over and ends with 0.
    void StartAgain(const QStringList& arguments)
    {
        QProcess later;
        later.setProcessEnvironment(EnvironmentOf(QStringLiteral("a")));
        later.start(Program, arguments);
        ASSERT_TRUE(later.waitForStarted(10000)) << later.errorString().toStdString();
        if (!later.waitForFinished(30000)) {
            later.kill();
            later.waitForFinished(5000);
            FAIL() << "the later start kept running (ended by its id)";
        }
        EXPECT_EQ(later.exitCode(), 0);
    }

    // The hot key and the hand-overs each give a the focus back from c,
    // and put a's window above c's. Saves the screen after the hot key.
    void CallsBringTheWindowToTheFront(const QString& shot)
    {
        const quint32 a = StartInstance(QStringLiteral("a"), true);
        ASSERT_NE(a, 0u) << "a's main window did not show";
        const qint64 aPid = m_instances.back()->processId();
        const quint32 c = StartInstance(QStringLiteral("c"), false);
        ASSERT_NE(c, 0u) << "c's main window did not show";
        TConnection x(m_x.Display());
        const QString document = m_root.filePath(QStringLiteral("notes.bwdoc"));
        ASSERT_TRUE(WriteTextFileLines(document, {QStringLiteral("[Words]")}));

        const struct {
            const char* Name;
            std::function<void()> Call;
        } calls[] = {
            {"hot key", [&] { m_x.Xdotool({QStringLiteral("key"), QStringLiteral("ctrl+backslash")}); }},
            {"later start", [&] { StartAgain({}); }},
        };
        for (const auto& call : calls) {
            SCOPED_TRACE(call.Name);
            FocusOn(c);
            ASSERT_TRUE(x.Above(c, a));
            call.Call();
            EXPECT_TRUE(Within([&] { return Focus() == a; })) << "the focus is on " << Focus();
            EXPECT_TRUE(Within([&] { return x.Above(a, c); }));
            if (QString::fromLatin1(call.Name) == QStringLiteral("hot key")) {
                QThread::msleep(500);
                ASSERT_TRUE(m_x.Screenshot(shot)) << shot.toStdString();
            }
        }
        // A later start with a document: a's document editor shows it in
        // front, or a's main window; either way a has the focus.
        FocusOn(c);
        StartAgain({document});
        EXPECT_TRUE(Within([&] { return FocusPid() == aPid; })) << "the focus is on " << Focus();
    }
};

}  // namespace

TEST_F(WindowToFront, OnABareServer)
{
    CallsBringTheWindowToTheFront(Screenshots + QStringLiteral("/raised-bare.png"));
}

TEST_F(WindowToFront, UnderOpenbox)
{
    QString error;
    ASSERT_TRUE(m_x.StartWindowManager(error)) << error.toStdString();
    CallsBringTheWindowToTheFront(Screenshots + QStringLiteral("/raised-openbox.png"));
}

// No notification area when the program starts; one that appears later
// gets the icon.
TEST_F(WindowToFront, ANotificationAreaThatAppearsLaterGetsTheIcon)
{
    ASSERT_NE(StartInstance(QStringLiteral("a"), true), 0u) << "the main window did not show";
    TConnection x(m_x.Display());
    TFakeTray tray(x);
    EXPECT_TRUE(tray.DockRequested(10000));
}
