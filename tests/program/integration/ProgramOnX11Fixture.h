#pragma once
// The main window with the real document editor behind the seam, as the
// program joins them, on a real X server under a window manager (openbox,
// which the suite's command starts and ends: suites named *WmOnX11). What
// the tests check is read from the X server: frames, stacking, focus.
#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QStandardPaths>
#include <cstring>

#include "editor/DocViewForm.h"
#include "editor/window/EditorServices.h"
#include "tests/shell/results/ResultsFixture.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/support/WaitFor.h"
#include "tests/support/X11Connection.h"

// A window of another program: a plain X window on a connection of its
// own, mapped and managed by the window manager.
class TOtherProgramWindow {
public:
    TOtherProgramWindow() : m_c(xcb_connect(nullptr, nullptr)), m_window(xcb_generate_id(m_c))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const uint32_t white = screen->white_pixel;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 200, 150, 500, 400, 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &white);
        const char* title = "Another program";
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8,
                            uint32_t(std::strlen(title)), title);
        xcb_map_window(m_c, m_window);
        xcb_flush(m_c);
    }
    ~TOtherProgramWindow() { xcb_disconnect(m_c); }
    TOtherProgramWindow(const TOtherProgramWindow&) = delete;
    TOtherProgramWindow& operator=(const TOtherProgramWindow&) = delete;

    xcb_window_t Id() const { return m_window; }

private:
    xcb_connection_t* m_c;
    xcb_window_t m_window;
};

// A panel along the screen's bottom edge, as a desktop's task bar: a dock
// window that reserves its strip (_NET_WM_STRUT_PARTIAL), which the window
// manager then leaves out of the work area.
class TBottomPanel {
public:
    explicit TBottomPanel(int height) : m_c(xcb_connect(nullptr, nullptr)), m_window(xcb_generate_id(m_c))
    {
        const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(m_c)).data;
        const int width = screen->width_in_pixels;
        const uint32_t grey = screen->black_pixel;
        xcb_create_window(m_c, XCB_COPY_FROM_PARENT, m_window, screen->root, 0,
                          int16_t(screen->height_in_pixels - height), uint16_t(width), uint16_t(height), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual, XCB_CW_BACK_PIXEL, &grey);
        const xcb_atom_t dock = Atom("_NET_WM_WINDOW_TYPE_DOCK");
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, Atom("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32,
                            1, &dock);
        // left, right, top, bottom, then the start and end of each strip
        const uint32_t strut[12] = {0, 0, 0, uint32_t(height), 0, 0, 0, 0, 0, 0, 0, uint32_t(width - 1)};
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, Atom("_NET_WM_STRUT_PARTIAL"),
                            XCB_ATOM_CARDINAL, 32, 12, strut);
        // WM_NORMAL_HINTS: the place is the program's (USPosition, USSize).
        uint32_t hints[18] = {1 | 2, 0, uint32_t(screen->height_in_pixels - height), uint32_t(width), uint32_t(height)};
        xcb_change_property(m_c, XCB_PROP_MODE_REPLACE, m_window, XCB_ATOM_WM_NORMAL_HINTS, XCB_ATOM_WM_SIZE_HINTS,
                            32, 18, hints);
        xcb_map_window(m_c, m_window);
        xcb_flush(m_c);
    }
    ~TBottomPanel() { xcb_disconnect(m_c); }
    TBottomPanel(const TBottomPanel&) = delete;
    TBottomPanel& operator=(const TBottomPanel&) = delete;

private:
    xcb_atom_t Atom(const char* name) const { return InternAtom(m_c, name); }

    xcb_connection_t* m_c;
    xcb_window_t m_window;
};

// The program's own message boxes, real windows, for the life of the
// object.
class TRealMessageBoxes {
public:
    TRealMessageBoxes() : m_previous(CurrentMessageBoxHandler()) { SetMessageBoxHandler(nullptr); }
    ~TRealMessageBoxes() { SetMessageBoxHandler(m_previous); }
    TRealMessageBoxes(const TRealMessageBoxes&) = delete;
    TRealMessageBoxes& operator=(const TRealMessageBoxes&) = delete;

private:
    TMessageBoxHandler* m_previous;
};

class TProgramOnX11 : public ResultsTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "this test needs an X server: run it under tests/support/on-xvfb.sh with QT_QPA_PLATFORM=xcb";
        ASSERT_TRUE(WindowManagerRunning()) << "this test needs a window manager: on-xvfb.sh --wm starts openbox";
        ResultsTest::SetUp();
    }

    void TearDown() override
    {
        FreeDocEditor();
        ResultsTest::TearDown();
    }

    // The main window shown, framed and active, with the editor as its
    // target.
    TMainForm& StartFramed()
    {
        TMainForm& form = StartResults();
        InstallDocEditorServices();
        form.show();
        form.FirstFormActivate();
        EXPECT_TRUE(Framed(form)) << "openbox drew no frame around the main window";
        return form;
    }

    // Whether the window manager manages the window and drew its frame.
    static bool Framed(const QWidget& window)
    {
        const bool framed = WaitFor(
            [&] {
                return window.windowHandle() && Stacking().contains(XWindowOf(window))
                       && !WindowProperty(XWindowOf(window), "_NET_FRAME_EXTENTS", XCB_ATOM_CARDINAL, 4).isEmpty();
            },
            5000);
        Settle();
        return framed;
    }

    // Runs xdotool on the display, the event loop running meanwhile (the
    // window manager may ask the program's windows while it waits).
    static bool Xdotool(const QStringList& arguments)
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
        EXPECT_FALSE(program.isEmpty()) << "xdotool is missing (Debian package xdotool)";
        QProcess xdotool;
        xdotool.start(program, arguments);
        if (!xdotool.waitForStarted(5000))
            return false;
        if (!WaitFor([&] { return xdotool.state() == QProcess::NotRunning; }, 10000)) {
            xdotool.kill();
            xdotool.waitForFinished(5000);
            return false;
        }
        Settle();
        return xdotool.exitStatus() == QProcess::NormalExit && xdotool.exitCode() == 0;
    }
    // Real key presses to the window with the focus ("ctrl+alt+w").
    static bool PressKeys(const QString& keys) { return Xdotool({QStringLiteral("key"), keys}); }
    // Asks the window manager to activate the window, as a click on it or
    // the task bar does; true once it is the active window.
    static bool ActivateByWindowManager(xcb_window_t window)
    {
        Xdotool({QStringLiteral("windowactivate"), QString::number(window)});
        return WaitFor([&] { return ActiveWindow() == window; }, 5000);
    }
    static bool ActiveWithin(xcb_window_t window)
    {
        return WaitFor([&] { return ActiveWindow() == window; }, 3000);
    }

    // The main window inserts the entry into the editor's document; the
    // first insertion opens the editor on a new document.
    static void Insert(TMainForm& form, const QString& simplified)
    {
        ShowEntry(form, EntryOf(simplified));
        form.UpdateActions();
        form.actDocInsSelected->trigger();
    }

    // The editor opened on a new document by the first insertion, framed.
    static TfrmDocViewer* OpenEditorByInsertion(TMainForm& form)
    {
        {
            TScopedMessageBoxScript newDocument({idYes});
            Insert(form, u"中国"_qs);
        }
        if (!DocEditorExists())
            return nullptr;
        EXPECT_TRUE(Framed(*GetDocEditor()));
        return GetDocEditor();
    }

    static void TriggerIn(QWidget& window, const char* action)
    {
        QAction* found = window.findChild<QAction*>(QString::fromLatin1(action));
        ASSERT_NE(found, nullptr) << action;
        found->trigger();
        Settle();
    }

    static std::string Text(const QRect& rect)
    {
        return QStringLiteral("%1,%2 %3x%4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height()).toStdString();
    }

    // The whole screen in build/screenshots/, for a person to look at.
    static void SaveScreen(const QString& name)
    {
        const QString folder = QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots"));
        QDir().mkpath(folder);
        EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(folder + u'/' + name)) << name.toStdString();
    }
};
