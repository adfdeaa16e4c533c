// Painting whole pages: the header, the page's lines and the footer, and
// the parts of a header or footer text.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "platform/canvas/QtCanvas.h"
#include "tests/document/paint/PaintFixture.h"
#include "tests/support/PageGeometry.h"

namespace {

// Pages of 300 x 300 points with margins of 30 points at top and bottom,
// 15 at the sides, header and footer 15 points from the edges.
class PagePainterTest : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        CharsOnly();
        TBWPageLayout& page = Doc().PageLayout;
        SetPageGeometry(page, {.Width = 300, .Height = 300, .Top = 30, .Bottom = 30, .Left = 15, .Right = 15,
                               .Header = 15, .Footer = 15});
        for (TBWParStyle& style : Doc().ParStyles) {
            style.SpaceAbove = 0;
            style.SpaceBelow = 0;
            style.LineSpacing = 1.0f;
        }
        for (int kind = 0; kind < PageKindCount; ++kind) {
            page.HeaderText[kind] = u"left|mid%|dle|{PageNum}"_s;
            page.FooterText[kind] = u"||{PageNum}/{PageCount}"_s;
        }
    }
    void PaginatePages(int paragraphs)
    {
        for (int i = 0; i < paragraphs; ++i)
            AddWord(i < 17 ? u"天"_s : u"地"_s)->SetEndParagraph(true);
        Layout();
        Doc().Paginate(-1, false, 1);
    }
};

} // namespace

TEST_F(PagePainterTest, HeaderLinesAndFooterOfOnePage)
{
    PaginatePages(20);
    ASSERT_EQ(Doc().GetPageCount(), 2);
    Canvas.Calls.clear();
    Doc().DrawPage(Canvas, 0, 10, false, ColorUnset, 2, 0);
    const auto rects = Calls(u"rect"_s);
    ASSERT_EQ(rects.size(), 4);
    // The header from 20 down to the bottom margin between the side margins.
    EXPECT_EQ(rects[0].Text, u"left"_s);
    EXPECT_EQ(rects[0].Rect, QRect(20, 20, 360, 340));
    EXPECT_EQ(rects[0].Align, ctaLeft);
    EXPECT_EQ(rects[0].Flow, ctfWrapFromTop);
    EXPECT_EQ(rects[1].Text, u"mid|dle"_s);
    EXPECT_EQ(rects[1].Align, ctaCentre);
    EXPECT_EQ(rects[2].Text, u"12"_s);
    EXPECT_EQ(rects[2].Align, ctaRight);
    // The footer from the top down to 20 above the page bottom, one line;
    // the count continues with the numbers.
    EXPECT_EQ(rects[3].Text, u"12/12"_s);
    EXPECT_EQ(rects[3].Rect, QRect(20, 0, 360, 380));
    EXPECT_EQ(rects[3].Align, ctaRight);
    EXPECT_EQ(rects[3].Flow, ctfSingleLineBottom);
    // Only the page's lines, from their tops.
    const auto texts = Calls(u"text"_s);
    ASSERT_EQ(texts.size(), 3);
    for (const auto& text : texts)
        EXPECT_EQ(text.Text, u"地"_s);
    EXPECT_EQ(texts[0].Rect.y(), 40 + 18);
    EXPECT_EQ(texts[1].Rect.y(), 40 + 2 * 18);
}

TEST_F(PagePainterTest, OffsetsAndResolution)
{
    PaginatePages(3);
    TRecordingCanvas printer(192);
    Doc().DrawPage(printer, 8, 0, false, ColorUnset, 1, 6);
    QList<TRecordingCanvas::TCall> texts;
    for (const auto& call : printer.Calls)
        if (call.Kind == u"text"_s)
            texts.append(call);
    ASSERT_EQ(texts.size(), 3);
    // Top 40 units = 80 pixels, less the offset; the characters are 32
    // pixels (height 36) and start at the left margin of 40 pixels.
    EXPECT_EQ(texts[0].Rect.y(), 80 - 6 + 36);
    EXPECT_EQ(texts[0].Rect.x(), 40 - 8);
    EXPECT_EQ(printer.Calls[0].Rect, QRect(40 - 8, 40 - 6, 720, 680 + 6));
}

TEST_F(PagePainterTest, EmptyTextsDrawNothingAndAMonoColourWins)
{
    PaginatePages(1);
    Doc().PageLayout.HeaderFont[2].Color = 0x0000FF;
    Doc().OutputMonoColor = 0x00FF00;
    Doc().DrawHeaderFooter(1, true, 0, 1.0f, QRect(0, 0, 100, 100), Canvas);
    ASSERT_FALSE(Calls(u"rect"_s).isEmpty());
    EXPECT_EQ(Calls(u"rect"_s)[0].Color, 0x00FF00u);
    Canvas.Calls.clear();
    Doc().PageLayout.FooterText[2].clear();
    Doc().DrawHeaderFooter(1, false, 0, 1.0f, QRect(0, 0, 100, 100), Canvas);
    EXPECT_TRUE(Canvas.Calls.isEmpty());
}

// A selected word drawn with real fonts: on the selection colour in white
// in simple view; in page view on the selection colour in its own black.
TEST_F(PaintTest, ASelectedWordInRealPixels)
{
    for (TBWParStyle& style : Doc().ParStyles)
        for (TBWFont& font : style.DefFontSimp) {
            font.Name = u"SimSun"_s;
            font.Size = 24;
            font.Color = 0;
        }
    CharsOnly();
    Doc().SegmentChinOnlyText = true;
    AddWord(u"天"_s);
    AddWord(u"地"_s);
    AddWord(u"人"_s);
    Doc().SelectWord(0, false);
    Doc().SelectWord(1, true);
    Doc().SelectionColor = 0xFF0000;        // blue
    Doc().SelectionTextColor = 0xFFFFFF;    // white
    LayOut();
    for (bool simple : {true, false}) {
        QImage image(300, 80, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        TQtCanvas canvas(&painter);
        Doc().DrawLine(0, canvas, QRect(0, 10, 300, 60), simple, false, ColorUnset, 1.0f, false, 2, false);
        painter.end();
        const TBWWordMetrics& word = *W(0)->DrawMetrics;
        int blue = 0, white = 0, dark = 0;
        for (int y = 10; y < 10 + Doc().Lines[0].Height; ++y)
            for (int x = word.X + 1; x < word.X + word.Width - 1; ++x) {
                const QColor c = image.pixelColor(x, y);
                blue += c.blue() > 200 && c.red() < 60 && c.green() < 60;
                white += c.red() > 230 && c.green() > 230 && c.blue() > 230;
                dark += c.red() < 40 && c.green() < 40 && c.blue() < 40;
            }
        EXPECT_GT(blue, 0) << simple;
        if (simple) {
            EXPECT_GT(white, 10);
            EXPECT_EQ(dark, 0);
        } else {
            EXPECT_GT(dark, 10);
            EXPECT_EQ(white, 0);
        }
        // The third word is not selected: no blue behind it.
        const TBWWordMetrics& third = *W(2)->DrawMetrics;
        EXPECT_NE(image.pixelColor(third.X + third.Width / 2, 12), QColor(Qt::blue)) << simple;
    }
}
