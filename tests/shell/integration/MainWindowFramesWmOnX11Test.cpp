// The main window under a window manager that draws frames (openbox,
// which tests/support/on-xvfb.sh starts and ends): Always On Top and the view
// switches never move the window, each view comes back at the frame
// position it stored, and a maximized full view leaves its state for the
// mini view and takes it back. Suites named *WmOnX11 run only so, with the
// xcb platform (tests/CMakeLists.txt registers them).
#include <QAction>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QWindow>

#include "tests/shell/ShellFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/WaitFor.h"
#include "tests/support/X11Connection.h"

namespace {

// The desktop around the window, saved in build/screenshots/ for a person
// to look at.
void SaveDesktopAround(const QWidget& window, const QString& name)
{
    const QString folder = QDir::cleanPath(QStringLiteral(BW_TEST_BINARY_DIR "/../screenshots"));
    QDir().mkpath(folder);
    const QRect around = QRect(FrameOnScreen(window), window.size()).adjusted(-40, -40, 40, 40);
    const QPixmap shot =
        window.screen()->grabWindow(0, around.x(), around.y(), around.width(), around.height());
    EXPECT_TRUE(shot.save(folder + u'/' + name)) << name.toStdString();
}

class MainWindowFramesWmOnX11 : public ShellTest {
protected:
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "this test needs an X server: run it under tests/support/on-xvfb.sh with QT_QPA_PLATFORM=xcb";
        ASSERT_TRUE(WindowManagerRunning()) << "this test needs a window manager: on-xvfb.sh --wm starts openbox";
        ShellTest::SetUp();
    }

    // The main window shown and framed by the window manager.
    TMainForm& StartFramed()
    {
        TMainForm& form = Start();
        form.show();
        form.FirstFormActivate();
        const QDeadlineTimer deadline(5000);
        while (form.frameGeometry() == form.geometry() && !deadline.hasExpired())
            Settle(50);
        Settle();
        EXPECT_NE(form.frameGeometry(), form.geometry()) << "openbox drew no frame";
        return form;
    }

    static void Trigger(TMainForm& form, const char* action)
    {
        form.UpdateActions();
        form.findChild<QAction*>(QString::fromLatin1(action))->trigger();
        Settle();
    }
};

TEST_F(MainWindowFramesWmOnX11, AlwaysOnTopNeverMovesTheWindow)
{
    TMainForm& form = StartFramed();
    form.move(200, 150);
    Settle();
    const QPoint frame = FrameOnScreen(form);
    EXPECT_EQ(frame, QPoint(200, 150));
    const QSize size = form.size();
    for (int toggle = 1; toggle <= 4; ++toggle) {
        Trigger(form, "actWindowAlwaysOnTop");
        EXPECT_EQ(FrameOnScreen(form), frame) << "toggle " << toggle;
        EXPECT_EQ(form.size(), size) << "toggle " << toggle;
        form.SaveFullViewGeometry();
        EXPECT_EQ(QPoint(GetOptions()->GetMainFormLeft(), GetOptions()->GetMainFormTop()), frame)
            << "toggle " << toggle;
    }
}

TEST_F(MainWindowFramesWmOnX11, EachViewComesBackAtItsStoredFramePosition)
{
    TMainForm& form = StartFramed();
    form.move(180, 120);
    Settle();
    const QPoint full = FrameOnScreen(form);
    EXPECT_EQ(full, QPoint(180, 120));
    const QSize size = form.size();
    TBWOptions* options = GetOptions();
    options->SetMiniViewLeft(300);
    options->SetMiniViewTop(200);
    for (int round = 1; round <= 2; ++round) {
        Trigger(form, "actWindowMiniView");
        EXPECT_EQ(FrameOnScreen(form), QPoint(300, 200)) << "round " << round;
        if (round == 1)
            SaveDesktopAround(form, QStringLiteral("mini-view-openbox.png"));
        form.SaveMiniViewGeometry();
        EXPECT_EQ(QPoint(options->GetMiniViewLeft(), options->GetMiniViewTop()), QPoint(300, 200))
            << "round " << round;
        Trigger(form, "actWindowFullView");
        EXPECT_EQ(FrameOnScreen(form), full) << "round " << round;
        EXPECT_EQ(form.size(), size) << "round " << round;
    }
}

TEST_F(MainWindowFramesWmOnX11, AMaximizedWindowIsAStripInTheMiniViewAndMaximizedAgainAfter)
{
    TMainForm& form = StartFramed();
    form.move(160, 110);
    Settle();
    const QRect normal = form.geometry();
    form.showMaximized();
    Settle();
    ASSERT_TRUE(form.isMaximized());
    Trigger(form, "actWindowMiniView");
    EXPECT_FALSE(form.isMaximized());
    EXPECT_EQ(form.width(), GetOptions()->GetMiniViewWidth() + form.MiniStripGain());
    // The normal geometry was stored on the way.
    EXPECT_EQ(GetOptions()->GetMainFormWidth(), normal.width());
    EXPECT_EQ(GetOptions()->GetMainFormHeight(), normal.height());

    Trigger(form, "actWindowFullView");
    EXPECT_TRUE(form.isMaximized());
    form.showNormal();
    Settle();
    EXPECT_EQ(form.geometry(), normal);
}

}  // namespace
