// The page view on its own: rows found by binary search over their tops,
// the three columns, the coordinate conversions with the view scrolled,
// scrolling a row into view, painting only the rows in view, and the
// caret bar found by pixel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>

#include "editor/view/PageView.h"
#include "platform/canvas/Canvas.h"

namespace {

class PageViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_view.SetRowPainter([this](TCanvas& Canvas, int Row, const QRect& Cell) {
            m_painted.append(Row);
            m_cells.append(Cell);
            Canvas.FillRect(Cell, 0xFFFFFF);
        });
        m_view.resize(300, 200);
        m_view.show();
        QApplication::processEvents();
    }

    // Rows of 30 pixels each.
    void EvenRows(int Count) { m_view.SetRowHeights(QList<int>(Count, 30)); }

    int Scroll(int Y)
    {
        m_view.verticalScrollBar()->setValue(Y);
        return m_view.verticalScrollBar()->value();
    }

    QImage Grab()
    {
        m_painted.clear();
        m_cells.clear();
        return m_view.viewport()->grab().toImage();
    }

    TPageView m_view;
    QList<int> m_painted;
    QList<QRect> m_cells;
};

TEST_F(PageViewTest, RowsAreFoundByTheirTops)
{
    m_view.SetRowHeights({10, 0, 25, -3, 40});
    EXPECT_EQ(m_view.RowCount(), 5);
    EXPECT_EQ(m_view.RowTop(2), 10);
    EXPECT_EQ(m_view.RowHeight(3), 0);
    EXPECT_EQ(m_view.RowTop(5), 75);
    EXPECT_EQ(m_view.TotalHeight(), 75);
    EXPECT_EQ(m_view.RowHeight(5), 0);
    EXPECT_EQ(m_view.RowTop(-1), 0);
    const struct {
        int y, row;
    } cases[] = {{0, 0}, {9, 0}, {10, 2}, {34, 2}, {35, 4}, {74, 4}, {75, -1}, {-1, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(m_view.RowAt(c.y), c.row) << c.y;
    m_view.SetRowHeights({});
    EXPECT_EQ(m_view.RowCount(), 0);
    EXPECT_EQ(m_view.TopRow(), -1);
    EXPECT_EQ(m_view.RowAt(0), -1);
}

TEST_F(PageViewTest, ColumnsAndPageXFollowTheHorizontalScroll)
{
    EvenRows(3);
    m_view.SetColumns({true, 20, 400, 30});
    EXPECT_EQ(m_view.ContentWidth(), 450);
    const int viewport = m_view.viewport()->width();
    ASSERT_LT(viewport, 450);
    EXPECT_EQ(m_view.horizontalScrollBar()->maximum(), 450 - viewport);
    const struct {
        int x, column;
    } cases[] = {{-1, -1}, {0, 0}, {19, 0}, {20, 1}, {419, 1}, {420, 2}, {449, 2}, {450, -1}};
    for (const auto& c : cases)
        EXPECT_EQ(m_view.ColumnAt(c.x), c.column) << c.x;
    EXPECT_EQ(m_view.PageX(25), 5);
    m_view.horizontalScrollBar()->setValue(15);
    EXPECT_EQ(m_view.ColumnAt(5), 1);
    EXPECT_EQ(m_view.PageX(5), 0);
    EXPECT_EQ(m_view.PageCell(1), QRect(5, 30, 400, 30));

    // Hidden margin strips take no room.
    m_view.SetColumns({false, 20, 100, 30});
    m_view.horizontalScrollBar()->setValue(0);
    EXPECT_EQ(m_view.ColumnAt(0), 1);
    EXPECT_EQ(m_view.ColumnAt(100), -1);
    EXPECT_EQ(m_view.PageX(7), 7);
}

TEST_F(PageViewTest, ScrollingBringsARowIntoViewAndKeepsTheSideways)
{
    EvenRows(20);
    m_view.SetColumns({true, 20, 600, 20});
    m_view.horizontalScrollBar()->setValue(33);
    const int height = m_view.viewport()->height();
    m_view.ScrollToRow(10);   // below: its bottom at the viewport's
    EXPECT_EQ(m_view.verticalScrollBar()->value(), 330 - height);
    m_view.ScrollToRow(9);    // in view already
    EXPECT_EQ(m_view.verticalScrollBar()->value(), 330 - height);
    m_view.ScrollToRow(2);    // above: its top at the viewport's
    EXPECT_EQ(m_view.verticalScrollBar()->value(), 60);
    EXPECT_EQ(m_view.TopRow(), 2);
    EXPECT_EQ(m_view.horizontalScrollBar()->value(), 33);
    m_view.ScrollToRow(20);   // no such row
    m_view.ScrollToRow(-1);
    EXPECT_EQ(m_view.verticalScrollBar()->value(), 60);

    // A row taller than the view shows its top.
    m_view.SetRowHeights({30, 30, 1000, 30});
    m_view.ScrollToRow(2);
    EXPECT_EQ(m_view.verticalScrollBar()->value(), 60);
    m_view.ScrollToRow(3);
    EXPECT_EQ(m_view.verticalScrollBar()->value(), 1090 - height);

    // The last rows cannot come to the top.
    EvenRows(20);
    m_view.SetTopRow(19);
    EXPECT_EQ(m_view.verticalScrollBar()->value(), 600 - height);
    m_view.SetTopRow(4);
    EXPECT_EQ(m_view.TopRow(), 4);
    EXPECT_EQ(m_view.ViewportY(150), 30);
}

TEST_F(PageViewTest, OnlyTheRowsInViewArePainted)
{
    EvenRows(100);
    m_view.SetColumns({true, 20, 200, 20});
    const int height = m_view.viewport()->height();
    Grab();
    ASSERT_FALSE(m_painted.isEmpty());
    EXPECT_EQ(m_painted.first(), 0);
    EXPECT_EQ(m_painted.last(), (height - 1) / 30);
    EXPECT_EQ(m_cells.first(), QRect(20, 0, 200, 30));

    Scroll(1000);   // row 33 shows its lower two thirds
    Grab();
    EXPECT_EQ(m_painted.first(), 33);
    EXPECT_EQ(m_painted.last(), (1000 + height - 1) / 30);
    EXPECT_EQ(m_painted.size(), m_painted.last() - 32);

    // Rows of no height and a page column of no width paint nothing.
    m_view.SetRowHeights({0, 0, 30});
    Grab();
    EXPECT_EQ(m_painted, QList<int>({2}));
    m_view.SetColumns({true, 20, 0, 20});
    Grab();
    EXPECT_TRUE(m_painted.isEmpty());
}

TEST_F(PageViewTest, TheCaretBarShowsAtItsPlaceWithTheViewScrolled)
{
    EvenRows(100);
    m_view.SetColumns({true, 20, 200, 20});
    Scroll(100);
    // x in the viewport, y in the whole view.
    m_view.SetCaretBar(true, QRect(50, 130, 2, 20));
    EXPECT_EQ(m_view.VisibleCaretBar(), QRect(50, 30, 2, 20));
    const QImage shown = Grab();
    for (int y = 30; y < 50; ++y) {
        EXPECT_EQ(shown.pixelColor(50, y), QColor(Qt::black)) << y;
        EXPECT_EQ(shown.pixelColor(51, y), QColor(Qt::black)) << y;
    }
    EXPECT_NE(shown.pixelColor(52, 40), QColor(Qt::black));
    EXPECT_NE(shown.pixelColor(50, 51), QColor(Qt::black));

    // A caret at the very left edge stays in sight.
    m_view.SetCaretBar(true, QRect(-2, 130, 2, 20));
    EXPECT_EQ(m_view.VisibleCaretBar().left(), 0);

    m_view.SetCaretBar(false, QRect(50, 130, 2, 20));
    EXPECT_TRUE(m_view.VisibleCaretBar().isNull());
    EXPECT_NE(Grab().pixelColor(50, 40), QColor(Qt::black));
}

// Off and on again at the desktop's pace, whatever that is.
TEST_F(PageViewTest, TheCaretBarBlinks)
{
    if (m_view.CaretBlinkInterval() <= 0)
        GTEST_SKIP() << "the desktop's caret does not blink";
    EvenRows(10);
    m_view.SetCaretBar(true, QRect(50, 30, 2, 20));
    const auto waitFor = [this](bool on) {
        QElapsedTimer timer;
        timer.start();
        while (m_view.VisibleCaretBar().isNull() == on && timer.elapsed() < 5000)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        return m_view.VisibleCaretBar().isNull() != on;
    };
    EXPECT_TRUE(waitFor(false));
    EXPECT_TRUE(waitFor(true));
    // Hidden, it stays hidden.
    m_view.SetCaretBar(false, QRect(50, 30, 2, 20));
    EXPECT_TRUE(m_view.VisibleCaretBar().isNull());
}

}  // namespace
