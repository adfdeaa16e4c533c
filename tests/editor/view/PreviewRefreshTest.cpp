// The page view in the editor window: rows built from the layout with
// their tops written back, built again only when needed, both views of an
// empty document, the top line kept through a resize, and bad indexes.
#include <gtest/gtest.h>

#include "tests/editor/view/PageViewFixture.h"

namespace {

class PreviewRefreshTest : public PageViewWindowTest {};

TEST_F(PreviewRefreshTest, RowsFollowTheLayoutAndLinesGetTheirTops)
{
    TfrmDocViewer& editor = Shown(600);
    ASSERT_FALSE(editor.SimpleView);
    EXPECT_EQ(editor.ZoomMode, zmPageWidth);
    ASSERT_GT(Doc().GetPageCount(), 1);
    EXPECT_EQ(View().RowCount(), Doc().Rows.size());
    const QList<int> heights = PrintViewRowHeights(Doc().Rows, Doc().PreviewZoom);
    for (int r = 0; r < View().RowCount(); ++r) {
        EXPECT_EQ(View().RowHeight(r), qMax(heights[r], 0)) << r;
        if (Doc().Rows[r].Kind == rkLine)
            EXPECT_EQ(Doc().Lines[Doc().Rows[r].Line].ViewTop, View().RowTop(r)) << r;
    }
    Trigger("actViewDraftView");
    ASSERT_TRUE(editor.SimpleView);
    EXPECT_TRUE(Doc().Rows.isEmpty());
    EXPECT_EQ(View().RowCount(), Doc().Lines.size());
    EXPECT_EQ(Doc().Lines.last().ViewTop, View().RowTop(View().RowCount() - 1));
    EXPECT_EQ(View().horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(View().verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

// A mark in a line that only pagination overwrites tells whether the
// refresh paginated.
TEST_F(PreviewRefreshTest, OnlyAChangedLayoutOrViewIsPaginatedAgain)
{
    TfrmDocViewer& editor = Shown(300);
    auto mark = [this] { Doc().Lines[0].LineWidth = -7; };
    auto paginated = [this] { return Doc().Lines[0].LineWidth != -7; };
    mark();
    Doc().SelectWord(120, false);
    Doc().SetCaretMode(1);
    editor.RefreshViews(120, true, false);
    EXPECT_FALSE(paginated()) << "a caret move";
    Resize(1000, 700);   // fit width: same width, same zoom
    EXPECT_FALSE(paginated()) << "a lower window";
    Doc().Words[5]->SetSimplified(u"changed"_s);
    editor.RefreshViews(-1, false, false);
    EXPECT_TRUE(paginated()) << "a word changed";
    // A wider window in fit-width mode zooms: the layout stays, laid out
    // from the change (none), and the rows follow the new zoom.
    const double zoom = Doc().PreviewZoom;
    Resize(1100, 700);
    EXPECT_NE(Doc().PreviewZoom, zoom) << "a wider window in fit-width mode";
    const QList<int> zoomed = PrintViewRowHeights(Doc().Rows, Doc().PreviewZoom);
    ASSERT_EQ(View().RowCount(), zoomed.size());
    for (int r = 0; r < View().RowCount(); ++r)
        EXPECT_EQ(View().RowHeight(r), qMax(zoomed[r], 0)) << r;

    // Laid out behind the view's back (an export paginates, an open lays
    // out): the next refresh builds the rows again.
    Doc().Paginate(200, true, msLayout);
    editor.RefreshViews(-1, false, false);
    EXPECT_EQ(View().RowCount(), Doc().Rows.size());
    EXPECT_FALSE(Doc().Rows.isEmpty());
}

TEST_F(PreviewRefreshTest, AnEmptyDocumentShowsOnePageOrNothing)
{
    TfrmDocViewer& editor = Shown(0);
    // One page with one empty line.
    ASSERT_FALSE(Doc().Rows.isEmpty());
    int lines = 0;
    for (const TBWLineXRef& row : Doc().Rows) {
        EXPECT_EQ(row.Page, 1);
        lines += row.Kind == rkLine ? 1 : 0;
    }
    EXPECT_EQ(lines, 1);
    EXPECT_EQ(Doc().Rows.first().Kind, rkGapAbovePage);
    EXPECT_EQ(Doc().Rows.last().Kind, rkGapBelowPage);
    EXPECT_EQ(View().RowCount(), Doc().Rows.size());
    EXPECT_FALSE(Paint().isNull());
    editor.TogglePrintView();
    EXPECT_EQ(View().RowCount(), 0);
    EXPECT_TRUE(Doc().Lines.isEmpty());
    EXPECT_FALSE(Paint().isNull());
    EXPECT_FALSE(View().CaretBarShown());
}

TEST_F(PreviewRefreshTest, AResizeKeepsTheTopLine)
{
    TfrmDocViewer& editor = Shown(1200);
    const int line = Doc().GetLineOfWord(700, false);
    View().SetTopRow(line);
    const int word = Doc().GetLineFirstWord(View().TopRow(), false);
    Resize(1300, 800);   // a larger zoom: the rows move
    EXPECT_EQ(Doc().GetLineFirstWord(View().TopRow(), false), word);

    // A page's gap at the top stays above its first line.
    const int page = Doc().GetLineOfWord(700, false);
    int gap = page;
    while (Doc().Rows[gap].Kind != rkGapAbovePage)
        --gap;
    View().SetTopRow(gap);
    Resize(1100, 800);
    ASSERT_GE(View().TopRow(), 0);
    EXPECT_EQ(Doc().Rows[View().TopRow()].Kind, rkGapAbovePage);

    // In whole-page mode the top of the page that held the top line comes
    // to the top.
    editor.pmiZoomPageClick();
    const int row = Doc().GetLineOfWord(900, false);
    View().SetTopRow(row);
    const int topLinePage = Doc().Rows[View().TopRow()].Page;
    Resize(900, 700);
    const int top = View().TopRow();
    ASSERT_GE(top, 0);
    EXPECT_EQ(Doc().Rows[top].Kind, rkGapAbovePage);
    EXPECT_EQ(Doc().Rows[top].Page, topLinePage);
}

TEST_F(PreviewRefreshTest, BadIndexesChangeNothing)
{
    TfrmDocViewer& editor = Shown(100);
    EXPECT_EQ(editor.FindViewRow(-1), -1);
    EXPECT_EQ(editor.FindViewRow(View().RowCount()), -1);
    EXPECT_EQ(editor.FindViewRow(2), 2);
    const int scrolled = View().verticalScrollBar()->value();
    editor.ScrollToWord(-4);
    editor.ScrollToWord(100000);
    EXPECT_EQ(View().verticalScrollBar()->value(), scrolled);
    editor.SetZoomMode(7);
    EXPECT_EQ(editor.ZoomMode, zmPageWidth);
    // Rows that the layout no longer has are neither painted nor hit.
    Doc().SelectWord(3, false);
    Doc().Rows.resize(4);
    Doc().Lines.resize(1);
    Paint();
    editor.lstPreviewMouseDown(Qt::LeftButton, Qt::NoModifier, View().width() / 2, View().height() - 20);
    editor.lstPreviewMouseDown(Qt::LeftButton, Qt::NoModifier, -50, -50);
    EXPECT_EQ(Doc().GetSelFirstWord(), 3);
}

}  // namespace
