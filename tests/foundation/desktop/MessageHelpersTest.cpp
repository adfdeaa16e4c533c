/*
 * Exercises the message box, clipboard, form release and text drawing helpers through what they
 * leave behind. The message box cases put their own handler in place of the current one and read
 * back the flags, texts and window states that reached it. The ClipboardTest cases share a
 * recording backend and the global AccumulatedClipboardText, which the fixture resets around each
 * case. The remaining cases work on real Qt objects: the application's clipboard, a heap widget
 * and an in-memory image.
 */
#include "foundation/desktop/MessageHelpers.h"

#include "platform/desktop/Clipboard.h"

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessageBox.h"

using namespace Qt::Literals::StringLiterals;

namespace {

TEST(MessageHelpers, ShowMessageBoxAddsTopmostAndTaskModalWithoutOwner)
{
    // The answers are used up in the order the boxes open: idNo goes to the first and idOk to the
    // second.
    TScopedMessageBoxScript script({idNo, idOk});
    EXPECT_EQ(ShowMessageBox(nullptr, u"Save?"_s, u"Brushwell"_s, mbYesNo | mbIconQuestion), idNo);

    QWidget owner;
    EXPECT_EQ(ShowMessageBox(&owner, u"Done"_s, u"Brushwell"_s, mbOk), idOk);

    const auto& shown = script.Script().Shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].Text, u"Save?"_s);
    EXPECT_EQ(shown[0].Caption, u"Brushwell"_s);
    // Without an owner the helper adds both mbTopmost and mbTaskModal; with one it adds only
    // mbTopmost, as the second box shows.
    EXPECT_EQ(shown[0].Flags, mbYesNo | mbIconQuestion | mbTopmost | mbTaskModal);
    EXPECT_EQ(shown[1].Flags, mbOk | mbTopmost);
}

// A handler that looks at the application's windows while the box is up.
class TProbeMessageBox : public TMessageBoxHandler {
public:
    std::function<void()> OnShow;
    // Runs the callback before answering, so its checks see the windows as they are while
    // ShowMessageBox still waits.
    int Show(QWidget*, const QString&, const QString&, int) override
    {
        OnShow();
        return idOk;
    }
};

TEST(MessageHelpers, StayOnTopWindowsStepBackWhileTheBoxIsShown)
{
    QWidget topmost(nullptr, Qt::WindowStaysOnTopHint);
    topmost.show();
    QWidget ordinary;
    ordinary.show();

    // Set by the callback. Without it the case would pass even if the handler were never called
    // and the checks inside never ran.
    bool checked = false;
    TProbeMessageBox probe;
    probe.OnShow = [&] {
        EXPECT_FALSE(topmost.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        EXPECT_TRUE(topmost.isVisible());
        checked = true;
    };
    // The handler is global and probe lives on the stack, so the previous one has to be back in
    // place before this scope ends.
    TMessageBoxHandler* previous = CurrentMessageBoxHandler();
    SetMessageBoxHandler(&probe);
    ShowMessageBox(nullptr, u"text"_s, u"caption"_s, mbOk);
    SetMessageBoxHandler(previous);

    EXPECT_TRUE(checked);
    EXPECT_TRUE(topmost.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    // Qt hides a widget when its window flags change, so visibility is checked apart from the
    // flag, both during and after the box.
    EXPECT_TRUE(topmost.isVisible());
    EXPECT_FALSE(ordinary.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
}

// Records what is placed on the clipboard.
class TRecordingClipboard : public TClipboardBackend {
public:
    QStringList Placed;
    bool Offers = false;
    bool SetText(const QString& text) override
    {
        Placed.append(text);
        return true;
    }
    bool SetTextAndRtf(const QString& text, const QByteArray&) override { return SetText(text); }
    QString Text() override { return Placed.isEmpty() ? QString() : Placed.last(); }
    // Answers from Offers and not from Placed, so a case can show that ClipboardHasText asks the
    // backend.
    bool HasText() override { return Offers; }
};

class ClipboardTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AccumulatedClipboardText.clear();
        // gtest builds a new fixture for each case, so Placed starts empty; the global text does
        // not and is cleared by hand.
        SetClipboardBackend(&m_clipboard);
    }
    void TearDown() override
    {
        // m_clipboard dies with the fixture, so the backend is taken out first.
        SetClipboardBackend(nullptr);
        AccumulatedClipboardText.clear();
    }
    TRecordingClipboard m_clipboard;
};

TEST_F(ClipboardTest, AppendClipboardTextAccumulates)
{
    AppendClipboardText(u"one"_s, true);   // nothing accumulated yet: placed alone
    AppendClipboardText(u"two"_s, true);
    AppendClipboardText(QString(), true);   // an empty text starts over
    AppendClipboardText(u"three"_s, true);
    AppendClipboardText(u"four"_s, false);
    EXPECT_EQ(m_clipboard.Placed,
              QStringList({u"one"_s, u"one\r\ntwo"_s, QString(), u"three"_s, u"four"_s}));
    EXPECT_EQ(AccumulatedClipboardText, u"four"_s);
}

TEST_F(ClipboardTest, ClipboardHasTextAsksTheClipboard)
{
    EXPECT_FALSE(ClipboardHasText());
    m_clipboard.Offers = true;
    EXPECT_TRUE(ClipboardHasText());
    SetClipboardText(u"x"_s);
    EXPECT_EQ(m_clipboard.Placed, QStringList({u"x"_s}));
}

TEST(MessageHelpers, SystemClipboardRoundTrip)
{
    SetClipboardText(u"中文 text"_s);
    EXPECT_TRUE(ClipboardHasText());
    EXPECT_EQ(Clipboard().Text(), u"中文 text"_s);
}

TEST(MessageHelpers, ReleaseFormRefDeletesLaterAndClears)
{
    QWidget* form = new QWidget;
    QPointer<QWidget> watch(form);
    ReleaseFormRef(form);
    EXPECT_EQ(form, nullptr);
    EXPECT_FALSE(watch.isNull());   // pending events are handled first
    // No event loop runs here, and deferred deletions are handled only when asked for by type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());

    QWidget* none = nullptr;
    ReleaseFormRef(none);
    EXPECT_EQ(none, nullptr);
}

TEST(MessageHelpers, DrawSimSunTextStartsAtTheTopLeftAndIsNotClipped)
{
    QImage image(300, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    const QRect rect(10, 30, 4, 4);   // far too small for the text
    {
        // The inner scope ends the painter before the pixels of the image are read.
        QPainter painter(&image);
        painter.setPen(Qt::black);
        DrawSimSunText(painter, rect, u"中文 Text"_s);
        EXPECT_EQ(painter.font().family(), u"SimSun"_s);
        EXPECT_EQ(painter.font().pointSize(), 16);
    }
    int inkAbove = 0;
    int inkOutsideRect = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != QColor(Qt::white).rgb()) {
                inkAbove += y < rect.top() ? 1 : 0;
                inkOutsideRect += rect.contains(x, y) ? 0 : 1;
            }
    EXPECT_EQ(inkAbove, 0);
    EXPECT_GT(inkOutsideRect, 50);
}

} // namespace
