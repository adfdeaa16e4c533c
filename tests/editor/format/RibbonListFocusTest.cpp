// The ribbon's lists as the user works them: a click opens the list, the
// keys choose an item in it, and then Down (or Ctrl+Home, Ctrl+Down) is
// meant for the page. After the choice the page view has the keyboard
// again, as in a word processor: the key moves in the page and the list
// chooses nothing more.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <functional>

#include "tests/editor/format/FormatFixture.h"
#include "tests/support/WaitFor.h"

using namespace Qt::StringLiterals;

namespace {

class RibbonListFocusTest : public FormatWindowTest {
protected:
    void SetUp() override
    {
        FormatWindowTest::SetUp();
        for (const QString& name : {u"Heading 1"_s, u"Heading 2"_s})
            if (Doc().FindParStyle(name) < 0)
                Doc().AddParStyle(name, 0);
        Doc().Words[2]->Range.Edit().BookmarkName = u"Second"_s;
        Doc().Words[4]->Range.Edit().BookmarkName = u"Third"_s;
        // Wide enough that no group folds into its compact form.
        Editor().resize(1800, 900);
        Editor().show();
        Editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    }

    QString StyleOfWord(int Index)
    {
        TBWParStyle style;
        Doc().GetParStyle(Doc().Words[Index]->GetParStyleIndex(), style);
        return style.StyleName;
    }

    // Opens List with a click and chooses Item with the keys in it.
    void ChooseWithKeys(QComboBox* List, const QString& Item)
    {
        QTest::mouseClick(List, Qt::LeftButton);
        QAbstractItemView* view = List->view();
        ASSERT_TRUE(WaitFor([view] { return view->isVisible(); }, 2000));
        for (int i = 0; i < List->count() && view->currentIndex().data().toString() != Item; ++i)
            QTest::keyClick(view, Qt::Key_Down);
        ASSERT_EQ(view->currentIndex().data().toString(), Item);
        QTest::keyClick(view, Qt::Key_Return);
        ASSERT_TRUE(WaitFor([view] { return !view->isVisible(); }, 2000));
    }
};

TEST_F(RibbonListFocusTest, AChoiceInARibbonListGivesTheKeyboardBackToThePage)
{
    const struct {
        const char* List;
        QString Item;
        // What the choice did, read from the document.
        std::function<QString()> Done;
        // Whether that outlives the page's keys (a format does; a bookmark
        // gone to is left by the next caret move).
        bool Lasting;
    } rows[] = {
        {"cboParStyle", u"Heading 1"_s, [this] { return StyleOfWord(1); }, true},
        {"cbxGotoBookmark", u"Third"_s,
         [this] { return Doc().Words[Doc().GetSelFirstWord()]->Range->BookmarkName; }, false},
    };
    // The table holds every list of the ribbon.
    QStringList lists;
    for (const QComboBox* list : Editor().tbcMain->findChildren<QComboBox*>())
        lists.append(list->objectName());
    lists.sort();
    EXPECT_EQ(lists, QStringList({"cboParStyle", "cbxGotoBookmark"}));

    for (const auto& row : rows) {
        for (const QKeyCombination key : {QKeyCombination(Qt::Key_Down), Qt::ControlModifier | Qt::Key_Home,
                                          Qt::ControlModifier | Qt::Key_Down}) {
            SCOPED_TRACE(std::string(row.List) + " " + QKeySequence(key).toString().toStdString());
            Select(0, 0);
            Editor().lstPreview->setFocus();
            auto* list = Editor().findChild<QComboBox*>(QLatin1String(row.List));
            ASSERT_NE(list, nullptr);
            ASSERT_TRUE(list->isEnabled());
            ChooseWithKeys(list, row.Item);
            EXPECT_EQ(row.Done(), row.Item);
            EXPECT_EQ(QApplication::focusWidget(), Editor().lstPreview);

            QSignalSpy chosen(list, &QComboBox::activated);
            QTest::keyClick(QApplication::focusWidget(), key.key(), key.keyboardModifiers());
            EXPECT_EQ(chosen.count(), 0) << "the key chose in the list";
            if (row.Lasting)
                EXPECT_EQ(row.Done(), row.Item);
            // Back to the first style for the next round.
            Doc().ApplyParStyle(0, 5, 0, -1, true);
        }
    }
}

// Enter in a box of the ribbon sets its value, and the page has the
// keyboard again: Down moves in the page and steps no value.
TEST_F(RibbonListFocusTest, EnterInARibbonBoxGivesTheKeyboardBackToThePage)
{
    const struct {
        const char* Box;
        std::function<float()> Value;
    } rows[] = {
        {"spnIndentLeft", [this] { return Style(0).IndentLeft; }},
        {"spnIndentRight", [this] { return Style(0).IndentRight; }},
        {"spnSpaceAbove", [this] { return Style(0).SpaceAbove; }},
        {"spnSpaceBelow", [this] { return Style(0).SpaceBelow; }},
        {"spnMarginTop", [this] { return Doc().PageLayout.MarginTop; }},
        {"spnMarginBottom", [this] { return Doc().PageLayout.MarginBottom; }},
        {"spnMarginLeft", [this] { return Doc().PageLayout.MarginLeft; }},
        {"spnMarginRight", [this] { return Doc().PageLayout.MarginRight; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Box);
        Select(0, 0, 1);
        auto* box = Widget<TBlankableDoubleSpin>(QLatin1String(row.Box));
        ASSERT_NE(box, nullptr);
        QTest::mouseClick(box->findChild<QLineEdit*>(), Qt::LeftButton);
        ASSERT_TRUE(box->hasFocus());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), u"12"_s);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_FLOAT_EQ(row.Value(), 12.0f);
        EXPECT_EQ(QApplication::focusWidget(), Editor().lstPreview);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        EXPECT_FLOAT_EQ(row.Value(), 12.0f) << "Down stepped the box";
    }
}

}  // namespace
