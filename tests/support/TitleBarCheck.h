#pragma once
// Whether a window manager (openbox) draws a window's title whole: the
// title as it draws it over a wide window is looked for, pixel for pixel,
// in the window's own title bar; a title cut short ("Backup C… Brushwell")
// is not found there.
#include <QImage>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "tests/support/WaitFor.h"

// The window's frame as the window manager drew it. The platform window is
// asked each time: the widget's own frame rectangle is kept from its last
// move and can miss a frame that came after the window was shown.
inline QRect FrameOf(QWidget& window)
{
    const QWindow* handle = window.windowHandle();
    return handle ? handle->geometry().marginsAdded(handle->frameMargins()) : window.frameGeometry();
}

// The window's title bar as the screen shows it, once the window manager
// has framed the window.
inline QImage TitleBar(QWidget& window)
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

inline bool Differs(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) > tolerance || std::abs(qGreen(a) - qGreen(b)) > tolerance
           || std::abs(qBlue(a) - qBlue(b)) > tolerance;
}

// The drawn title in the middle half of a wide window's title bar: the
// pixels that differ from their row's background (the bar's gradient
// runs from top to bottom), boxed.
inline QImage TitleText(const QImage& bar)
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
inline bool Contains(const QImage& bar, const QImage& text)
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

// The title drawn whole over a window wide enough for any title.
inline QImage WholeTitleText(const QString& title)
{
    QWidget wide;
    wide.setWindowTitle(title);
    wide.resize(1000, 80);
    wide.show();
    wide.activateWindow();
    QImage text = TitleText(TitleBar(wide));
    wide.close();
    return text;
}

// Whether window's title bar shows the text WholeTitleText drew (made
// before the window shows: the wide window takes the focus, and an
// inactive bar is drawn in other colours).
inline bool TitleShownWhole(QWidget& window, const QImage& text)
{
    EXPECT_GT(text.width(), 40) << "no title drawn";
    return Contains(TitleBar(window), text);
}
