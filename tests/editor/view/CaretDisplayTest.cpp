// The caret of the page view: the view's own bar at the place the painter
// hands over, found by pixel in the painted view, also scrolled; hidden
// while the main window is active (the painter then draws the bar), with
// whole words selected and without a selection.
#include <gtest/gtest.h>

#include "tests/editor/view/PageViewFixture.h"

namespace {

class CaretDisplayTest : public PageViewWindowTest {
protected:
    void CaretAt(int Word, quint8 Mode)
    {
        Doc().SelectWord(Word, false);
        Doc().SetCaretMode(Mode);
        Editor().RefreshViews(Word, false, false);
    }

    // Whether the two pixel columns of Bar are black in Image.
    static bool BlackBar(const QImage& Image, const QRect& Bar)
    {
        for (int y = Bar.top(); y <= Bar.bottom(); ++y)
            for (int x = Bar.left(); x <= Bar.right(); ++x)
                if (Image.pixelColor(x, y) != QColor(Qt::black))
                    return false;
        return true;
    }
};

TEST_F(CaretDisplayTest, TheBarStandsBeforeOrAfterTheWordAlsoScrolled)
{
    Shown(300);
    CaretAt(150, 1);
    QImage image = Paint();
    const TBWWordMetrics& drawn = Doc().Words[150]->Metrics(msDrawing);
    const QRect cell = View().PageCell(RowOfWord(150));
    QRect bar = View().VisibleCaretBar();
    ASSERT_FALSE(bar.isNull());
    EXPECT_EQ(bar.left(), cell.left() + drawn.X - 2);
    EXPECT_GE(bar.top(), cell.top());
    EXPECT_LE(bar.bottom(), cell.bottom());
    EXPECT_GT(bar.height(), 10);
    EXPECT_TRUE(BlackBar(image, bar));

    View().verticalScrollBar()->setValue(View().verticalScrollBar()->value() + 17);
    image = Paint();
    EXPECT_EQ(View().VisibleCaretBar(), bar.translated(0, -17));
    EXPECT_TRUE(BlackBar(image, bar.translated(0, -17)));

    CaretAt(150, 2);
    image = Paint();
    bar = View().VisibleCaretBar();
    EXPECT_EQ(bar.left(), View().PageCell(RowOfWord(150)).left() + drawn.X + drawn.Width);
    EXPECT_TRUE(BlackBar(image, bar));
}

TEST_F(CaretDisplayTest, TheBarHidesWhereTheRulesSay)
{
    Shown(300);
    CaretAt(150, 2);
    Paint();
    const QRect bar = View().VisibleCaretBar();
    ASSERT_FALSE(bar.isNull());

    // The main window active: the painter draws the bar itself.
    m_mainWindow.Active = true;
    Editor().RefreshViews(-1, false, false);
    const QImage image = Paint();
    EXPECT_FALSE(View().CaretBarShown());
    EXPECT_TRUE(BlackBar(image, bar));
    m_mainWindow.Active = false;

    CaretAt(150, 0);   // the word selected
    Paint();
    EXPECT_FALSE(View().CaretBarShown());
    EXPECT_FALSE(BlackBar(Paint(), bar));

    CaretAt(150, 1);
    Paint();
    EXPECT_TRUE(View().CaretBarShown());
    // Activating the editor runs the rules again.
    m_mainWindow.Active = true;
    Editor().FormActivate();
    EXPECT_FALSE(View().CaretBarShown());
}

TEST_F(CaretDisplayTest, AnEmptyDocumentHasNoCaret)
{
    Shown(0);
    Paint();
    EXPECT_FALSE(View().CaretBarShown());
}

}  // namespace
