// The mouse on the page view: a press on a word selects it or puts the
// caret beside it, Shift or Ctrl extend, a right press inside the
// selection keeps it and opens the view's menu, presses beside the page
// or off the lines select nothing, the sideways scroll stays, and a double
// click brings the main window forward.
#include <gtest/gtest.h>

#include <QMenu>

#include "tests/editor/view/PageViewFixture.h"

namespace {

class PreviewMouseTest : public PageViewWindowTest {
protected:
    void SetUp() override
    {
        PageViewWindowTest::SetUp();
        Shown(200);
        Select(30, 30, 0);
        Paint();
    }

    void Select(int First, int Last, quint8 Mode)
    {
        Doc().SelectWord(First, false);
        Doc().SetSelLastWord(Last);
        Doc().SetCaretMode(Mode);
        Editor().RefreshViews(First, false, false);
    }

    // First, last and caret mode.
    std::tuple<int, int, int> Selection()
    {
        return {Doc().GetSelFirstWord(), Doc().GetSelLastWord(), Doc().GetCaretMode()};
    }

    QMenu& Popup() { return *Editor().findChild<QMenu*>("pmPreview"); }
};

TEST_F(PreviewMouseTest, APressSelectsTheWordOrPutsTheCaretBesideIt)
{
    const int gap = Doc().Words[34]->Metrics(msDrawing).X -
                    (Doc().Words[33]->Metrics(msDrawing).X + Doc().Words[33]->Metrics(msDrawing).Width);
    ASSERT_GE(gap, 4);
    const struct {
        const char* name;
        int word, dx;
        Qt::KeyboardModifiers keys;
        std::tuple<int, int, int> selection;
    } cases[] = {
        {"on a word", 33, 3, Qt::NoModifier, {33, 33, 0}},
        {"just left of a word: before it", 34, -1, Qt::NoModifier, {34, 34, 1}},
        {"Shift extends the words", 37, 3, Qt::ShiftModifier, {34, 37, 0}},
        {"Ctrl extends the words", 31, 3, Qt::ControlModifier, {31, 37, 0}},
    };
    for (const auto& c : cases) {
        Click(PointAt(c.word, c.dx), Qt::LeftButton, c.keys);
        EXPECT_EQ(Selection(), c.selection) << c.name;
        Paint();
    }
    // Beyond a line's last word: after it.
    const int last = Doc().Lines[Doc().GetLineOfWord(33, true)].LastWord;
    Click(PointAt(last, Doc().Words[last]->Metrics(msDrawing).Width + 30));
    EXPECT_EQ(Selection(), std::tuple(last, last, 2));
}

TEST_F(PreviewMouseTest, ARightPressInsideTheSelectionKeepsItAndOpensTheMenu)
{
    // The menu with one item of the test's own (the commands' items taken
    // out), so that it can be emptied below.
    Popup().clear();
    QAction* item = Popup().addAction(u"Copy"_s);
    Select(30, 35, 0);
    Paint();
    Click(MiddleOf(33), Qt::RightButton);
    EXPECT_EQ(Selection(), std::tuple(30, 35, 0));
    EXPECT_TRUE(Popup().isVisible());
    Popup().hide();
    // Outside, the clicked word is selected first.
    Click(MiddleOf(37), Qt::RightButton);
    EXPECT_EQ(Selection(), std::tuple(37, 37, 0));
    EXPECT_TRUE(Popup().isVisible());
    Popup().hide();
    delete item;
    // Empty, the menu stays shut.
    Click(MiddleOf(37), Qt::RightButton);
    EXPECT_FALSE(Popup().isVisible());
}

TEST_F(PreviewMouseTest, PressesBesideThePageOrOffTheLinesSelectNothing)
{
    const QPoint word = MiddleOf(33);
    Click(QPoint(View().Columns().Left / 2, word.y()));   // the left margin strip
    EXPECT_EQ(Selection(), std::tuple(30, 30, 0));
    Click(QPoint(View().viewport()->width() - 5, word.y()));   // the right one
    EXPECT_EQ(Selection(), std::tuple(30, 30, 0));
    View().SetTopRow(0);   // the gap above the first page
    Click(QPoint(word.x(), 2));
    EXPECT_EQ(Selection(), std::tuple(30, 30, 0));
}

TEST_F(PreviewMouseTest, APressKeepsTheSidewaysScroll)
{
    Trigger("pmiZoom400");
    Select(30, 30, 0);
    ASSERT_GT(View().horizontalScrollBar()->maximum(), 150);
    View().horizontalScrollBar()->setValue(150);
    Paint();
    const int word = Doc().Lines[Doc().GetLineOfWord(30, true)].FirstWord + 1;
    Click(MiddleOf(word));
    EXPECT_EQ(Selection(), std::tuple(word, word, 0));
    EXPECT_EQ(View().horizontalScrollBar()->value(), 150);
}

TEST_F(PreviewMouseTest, ADoubleClickBringsTheMainWindowForward)
{
    m_mainWindow.Calls.clear();
    Click(MiddleOf(31), Qt::LeftButton, Qt::NoModifier, QEvent::MouseButtonDblClick);
    EXPECT_EQ(m_mainWindow.Calls.count("Activate"), 1);
}

}  // namespace
