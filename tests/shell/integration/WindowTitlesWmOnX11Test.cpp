// Titles under a window manager that draws them (openbox, which the
// suite's command starts and ends: suites named *WmOnX11): the windows
// whose contents are narrow are still wide enough for their whole title,
// the program's name after it. Saves build/screenshots/title-*.png, each
// window in its frame, for a person to look at.
#include <QApplication>
#include <QDialog>

#include "dictionary/dialogs/ProgressForm.h"
#include "dictionary/progress/ProgressDisplay.h"
#include "shell/insert/CustomizeFieldForm.h"
#include "tests/shell/ShellFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ScreenshotCheck.h"
#include "tests/support/TitleBarCheck.h"

namespace {

class WindowTitlesWmOnX11 : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
            << "this test needs an X server: run it under tests/support/on-xvfb.sh --wm with QT_QPA_PLATFORM=xcb";
        // The program's name, which Qt adds to every title, as the program
        // sets it.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Brushwell"));
    }
    void TearDown() override
    {
        QGuiApplication::setApplicationDisplayName(QString());
        FreeProgressDisplay();
        ShellTest::TearDown();
    }

    // Whether the window, active, shows its whole title (as text drew it);
    // its frame saved.
    static bool WholeAndSaved(QWidget& window, const QImage& text, const QString& name)
    {
        window.activateWindow();
        WaitFor([&] { return window.isActiveWindow(); }, 3000);
        const bool whole = TitleShownWhole(window, text);
        const QRect frame = FrameOf(window);
        EXPECT_TRUE(window.screen()
                        ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                        .save(ScreenshotPath(QStringLiteral("title-%1.png").arg(name))));
        return whole;
    }
};

TEST_F(WindowTitlesWmOnX11, CustomizeFieldDetailsShowsItsWholeTitle)
{
    const QImage text = WholeTitleText(QStringLiteral("Customize Field Details"));
    bool whole = false;
    AnswerNextModal(QDialog::staticMetaObject, [&](QWidget* dialog) {
        whole = WholeAndSaved(*dialog, text, QStringLiteral("customize-field"));
        static_cast<QDialog*>(dialog)->reject();
    });
    QString chars = u"中国"_qs, reading = QStringLiteral("Zhongguo"), definition = QStringLiteral("China");
    CustomizeFields(chars, reading, definition, true, true, true);
    EXPECT_TRUE(whole) << "the title is cut";
}

// The PDF export names the page under way in the progress window's title.
TEST_F(WindowTitlesWmOnX11, TheExportProgressShowsItsWholeTitleWithThePageCount)
{
    const QString title = QStringLiteral("Exporting to PDF: Page 3/12...");
    const QImage text = WholeTitleText(title);
    TProgressDisplay* display = GetProgressDisplay();
    ASSERT_NE(display, nullptr);
    display->setWindowTitle(QStringLiteral("Exporting to PDF..."));
    display->ShowProgressCentered(100, 100, 800, 600);
    display->setWindowTitle(title);
    display->SetProgress(25, true);
    EXPECT_TRUE(WholeAndSaved(*GetProgressForm(), text, QStringLiteral("export-progress"))) << "the title is cut";
}

}  // namespace
