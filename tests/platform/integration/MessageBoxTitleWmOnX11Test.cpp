// The message box under a window manager that draws its title (openbox,
// which tests/support/on-xvfb.sh starts and ends: suites named
// *WmOnX11): the box is wide enough for its whole title. The title as
// openbox draws it over a wide window is looked for, pixel for pixel, in
// the box's title bar; a title cut short ("Backup C… Brushwell") is not
// found there. Saves build/screenshots/message-box-title-*.png, the box in
// its frame, for a person to look at.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>
#include <gtest/gtest.h>

#include "platform/desktop/MessageBox.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/ScreenshotCheck.h"
#include "tests/support/TitleBarCheck.h"
#include "tests/support/WaitFor.h"

namespace {

TEST(MessageBoxTitleWmOnX11, TheBoxIsWideEnoughForItsTitle)
{
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"))
        << "this test needs an X server: run it under tests/support/on-xvfb.sh --wm with QT_QPA_PLATFORM=xcb";
    // The program's name, which Qt adds to every title, as the program sets it.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Brushwell"));
    TMessageBoxHandler* previous = CurrentMessageBoxHandler();
    SetMessageBoxHandler(nullptr);
    const struct {
        const char* Name;
        const char* Text;
        const char* Caption;
        int Flags;
    } cases[] = {
        {"backup", "Backup copy created successfully", "Backup Completed", mbOk},
        {"export", "Export completed successfully.", "Export Completed", mbOk | mbIconInformation},
        {"error", "Sorry your document could not be saved", "File Save Error", mbOk | mbIconError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const QImage text = WholeTitleText(QString::fromLatin1(c.Caption));
        ASSERT_GT(text.width(), 40);

        bool whole = false;
        AnswerNextModal(QMessageBox::staticMetaObject, [&](QWidget* box) {
            const QImage bar = TitleBar(*box);
            whole = Contains(bar, text);
            const QRect frame = FrameOf(*box);
            EXPECT_TRUE(box->screen()
                            ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                            .save(ScreenshotPath(QStringLiteral("message-box-title-%1.png").arg(QLatin1String(c.Name)))));
            static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
        });
        EXPECT_EQ(PlatformMessageBox(nullptr, QString::fromLatin1(c.Text), QString::fromLatin1(c.Caption), c.Flags), idOk);
        EXPECT_TRUE(whole) << "the title is cut";
    }
    SetMessageBoxHandler(previous);
    QGuiApplication::setApplicationDisplayName(QString());
}

}  // namespace
