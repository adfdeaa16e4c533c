// What the page view paints for each kind of row, on the recording canvas:
// grey gaps, white page rows, lines, headers and footers within the side
// margins at the zoom; rows outside the layout paint nothing.
#include <gtest/gtest.h>

#include "editor/view/PageViewSizes.h"
#include "editor/view/ViewPaint.h"
#include "tests/document/paint/PaintFixture.h"

namespace {

// Puts a two-word document through PaintViewRow one row at a time and checks the calls the
// recording canvas took down. SetUp fills the document, and the test then lays it out, with Pages
// for the print view's Rows or Break for the simple view's Lines. Paint hands back the calls of
// that single row, the ground fill first, and RowOfKind finds the row to ask for. A test has to
// lay out before it paints, as the row numbers refer to that layout.
class ViewPaintTest : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        CharsOnly();
        // All four kinds get the same text, so a header or footer row shows it whichever kind its
        // page takes.
        for (int kind = 0; kind < 4; ++kind) {
            Doc().SetHeaderText(kind, u"Head"_s);
            Doc().SetFooterText(kind, u"Foot"_s);
        }
        AddWord(u"中文"_s);
        AddWord(u"你好"_s);
    }

    // Laid out as pages.
    void Pages()
    {
        Layout();
        Doc().Paginate(-1, false, 1);
    }

    QList<TRecordingCanvas::TCall> Paint(bool simple, int row, const QRect& cell = QRect(10, 0, 500, 40))
    {
        // Calls left from an earlier row would shift calls[0] and spoil the counts the tests
        // compare.
        Canvas.Calls.clear();
        PaintViewRow(Doc(), Canvas, simple, row, cell);
        return Canvas.Calls;
    }

    int RowOfKind(quint8 kind)
    {
        // The first match wins, so with several pages this is the earliest row of the kind; -1
        // means the layout has none.
        for (int r = 0; r < Doc().Rows.size(); ++r)
            if (Doc().Rows[r].Kind == kind)
                return r;
        return -1;
    }
};

TEST_F(ViewPaintTest, EachKindOfRowPaintsItsPart)
{
    Pages();
    const QRect cell(10, 0, 500, 40);
    const struct {
        quint8 kind;
        TColor ground;
        const char* text;   // the text drawn, or nullptr for none
    } cases[] = {
        {rkGapAbovePage, PageGapColor, nullptr}, {rkTopMargin, PaperColor, nullptr}, {rkHeader, PaperColor, "Head"},
        {rkLine, PaperColor, "中文"},            {rkFooter, PaperColor, "Foot"},      {rkBottomMargin, PaperColor, nullptr},
        {rkGapBelowPage, PageGapColor, nullptr},
    };
    for (const auto& c : cases) {
        const int row = RowOfKind(c.kind);
        ASSERT_GE(row, 0) << int(c.kind);
        const QList<TRecordingCanvas::TCall> calls = Paint(false, row, cell);
        ASSERT_FALSE(calls.isEmpty()) << int(c.kind);
        EXPECT_EQ(calls[0].Kind, u"fill"_s) << int(c.kind);
        EXPECT_EQ(calls[0].Rect, cell) << int(c.kind);
        EXPECT_EQ(calls[0].Color, c.ground) << int(c.kind);
        bool drawn = false;
        for (const auto& call : calls)
            drawn = drawn || (c.text && call.Text == QString::fromUtf8(c.text));
        EXPECT_EQ(drawn, c.text != nullptr) << int(c.kind);
        // With no text to look for, drawn stays false whatever was painted, so the count is the
        // real check here: the ground fill and nothing more.
        if (!c.text)
            EXPECT_EQ(calls.size(), 1) << int(c.kind);
    }
}

TEST_F(ViewPaintTest, HeadersAndFootersKeepWithinTheSideMarginsAtTheZoom)
{
    Doc().SetMarginLeft(48);
    Doc().SetMarginRight(36);
    Doc().SetPreviewZoom(150);
    Pages();
    for (const quint8 kind : {rkHeader, rkFooter}) {
        const auto calls = Paint(false, RowOfKind(kind), QRect(10, 0, 500, 40));
        ASSERT_EQ(calls.size(), 2) << int(kind);
        EXPECT_EQ(calls[1].Kind, u"rect"_s);
        // Both margins come out doubled at 150%: 48 gives 96 and 36 gives 72. The text's box
        // therefore starts at 106 and is 332 wide inside the 500 wide cell.
        EXPECT_EQ(calls[1].Rect, QRect(10 + 96, 0, 500 - 96 - 72, 40)) << int(kind);
        TBWFont font;
        if (kind == rkHeader)
            Doc().GetHeaderFontForPage(1, font);
        else
            Doc().GetFooterFontForPage(1, font);
        // The scaled size is cut to a whole number, not rounded: a size of 9 would give 13.5 and
        // so 13.
        EXPECT_EQ(calls[1].Font.Size, int(font.Size * 1.5f)) << int(kind);
    }
}

TEST_F(ViewPaintTest, TheSimpleViewPaintsLinesOnWhite)
{
    Break(400);
    const auto calls = Paint(true, 0);
    ASSERT_GE(calls.size(), 2);
    EXPECT_EQ(calls[0].Color, PaperColor);
    EXPECT_TRUE(Text(u"中文"_s));
}

TEST_F(ViewPaintTest, RowsOutsideTheLayoutPaintNothing)
{
    Pages();
    EXPECT_TRUE(Paint(false, -1).isEmpty());
    EXPECT_TRUE(Paint(false, int(Doc().Rows.size())).isEmpty());
    // A line row whose line is gone paints its ground only.
    Doc().Rows[RowOfKind(rkLine)].Line = 99;
    EXPECT_EQ(Paint(false, RowOfKind(rkLine)).size(), 1);
    // The simple view counts by Lines, not Rows, so its first row past the end is Lines.size().
    Break(400);
    EXPECT_TRUE(Paint(true, int(Doc().Lines.size())).isEmpty());
    EXPECT_TRUE(Paint(true, -3).isEmpty());
}

}  // namespace
