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
#include "tests/support/WaitFor.h"

namespace {

// The window's frame as the window manager drew it. The platform window is
// asked each time: the widget's own frame rectangle is kept from its last
// move and can miss a frame that came after the window was shown.
QRect FrameOf(QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->geometry().marginsAdded(handle->frameMargins()) : window.frameGeometry();
}

// The window's title bar as the screen shows it, once the window manager
// has framed the window.
QImage TitleBar(QWidget& window)
{
    EXPECT_TRUE(WaitFor([&] { return window.windowHandle() && window.windowHandle()->frameMargins().top() > 0; },
                        15000))
        << "no frame drawn: on-xvfb.sh --wm starts openbox";
    WaitFor([] { return false; }, 400);
    const QRect frame = FrameOf(window);
    return window.screen()
        ->grabWindow(0, frame.x(), frame.y(), frame.width(), window.windowHandle()->frameMargins().top())
        .toImage();
}

bool Differs(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance
           || std::abs(qBlue(a) - qBlue(b)) > tolerance;
}

// The drawn title in the middle half of a wide window's title bar: the
// pixels that differ from their row's background (the bar's gradient
// runs from top to bottom), boxed.
QImage TitleText(const QImage& bar)
{
    QRect text;
    const int from = bar.width() / 4;
    for (int y = 0; y < bar.height(); ++y)
        for (int x = from; x < bar.width() * 3 / 4; ++x)
            if (Differs(bar.pixel(x, y), bar.pixel(from, y), 24))
                text |= QRect(x, y, 1, 1);
    return bar.copy(text);
}

// Whether the text is drawn somewhere in the bar.
bool Contains(const QImage& bar, const QImage& text)
{
    for (int top = 0; top + text.height() <= bar.height(); ++top)
        for (int left = 0; left + text.width() <= bar.width(); ++left) {
            bool same = true;
            for (int y = 0; same && y < text.height(); ++y)
                for (int x = 0; same && x < text.width(); ++x)
                    same = !Differs(bar.pixel(left + x, top + y), text.pixel(x, y), 8);
            if (same)
                return true;
        }
    return false;
}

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
        // The title whole, drawn over a window wide enough for any title.
        QWidget wide;
        wide.setWindowTitle(QString::fromLatin1(c.Caption));
        wide.resize(1000, 80);
        wide.show();
        wide.activateWindow();
        const QImage text = TitleText(TitleBar(wide));
        wide.close();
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
