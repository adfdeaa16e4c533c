// Invalid sizes in Font Details under a window manager (openbox, which the
// suite's command starts and ends: suites named *WmOnX11), through the
// steps of tests/shell/options/FontSizeRefusal.h: each "Invalid font size"
// box gets the keyboard focus from the window manager, Font Details stays
// where it opened, and the dialogs go on as offscreen. Saves
// build/screenshots/font-size-refused.png, the screen with the first box
// over Font Details, for a person to look at.
#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "tests/shell/ShellFixture.h"
#include "tests/shell/options/FontSizeRefusal.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScreenshotCheck.h"
#include "tests/support/WaitFor.h"

namespace {

class FontSizeRefusalWmOnX11 : public ShellTest {};

TEST_F(FontSizeRefusalWmOnX11, TheBoxHasTheFocusAndFontDetailsStaysInPlace)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test needs an X server: run it with tests/support/on-xvfb.sh --wm and QT_QPA_PLATFORM=xcb";
    TMainForm& form = Start();
    form.show();
    ASSERT_TRUE(WaitFor([&] { return form.windowHandle() && form.windowHandle()->isExposed(); }, 5000));
    form.activateWindow();
    ASSERT_TRUE(WaitFor([&] { return QGuiApplication::focusWindow() == form.windowHandle(); }, 5000));

    const QString shot = ScreenshotPath(QStringLiteral("font-size-refused.png"));
    int boxesUnfocused = 0;
    TFontSizeRefusal run;
    // The window manager places and frames Font Details once it maps.
    run.Opened = [](TfrmChooseFont* details) {
        WaitFor([details] { return details->windowHandle() && details->windowHandle()->isExposed(); }, 5000);
        WaitFor([] { return false; }, 500);
    };
    run.Look = [&](QMessageBox* box, TfrmChooseFont*) {
        if (!WaitFor([box] { return QGuiApplication::focusWindow() == box->windowHandle(); }, 3000))
            ++boxesUnfocused;
        // Whatever the window manager does to Font Details around the box
        // is done by now.
        WaitFor([] { return false; }, 300);
        if (run.BoxTexts.size() == 1)
            EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(shot));
    };
    RunFontSizeRefusal(form, run);

    EXPECT_EQ(run.BoxTexts.size(), 3);
    EXPECT_EQ(boxesUnfocused, 0);
    EXPECT_EQ(run.BoxesWithoutFocus, 0);
    ASSERT_FALSE(run.Places.isEmpty());
    EXPECT_EQ(run.Places, QList<QPoint>(run.Places.size(), run.Places.first()));
    EXPECT_TRUE(run.DetailsRanOn);
    EXPECT_TRUE(run.DetailsAccepted);
    EXPECT_TRUE(run.OptionsAnswered);
}

}  // namespace
