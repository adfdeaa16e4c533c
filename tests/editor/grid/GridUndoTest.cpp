// Edits made in the word grid as undo steps of their own, among the
// commands of the page view and the ribbon: each edit is one step, and
// Undo and Redo walk back and forth through exactly the states the user
// saw, whatever made the words the edits touch.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QToolButton>
#include <functional>

#include "editor/grid/DocGridDelegate.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/editor/grid/GridFixture.h"

namespace {

class GridUndoTest : public GridTest {
protected:
    void SetUp() override
    {
        GridTest::SetUp();
        FillDictionary({{u"我们"_s, u"我們"_s, "wo3 men5", "ngo5 mun4", {Def("we")}},
                        {u"一起"_s, u"一起"_s, "yi1 qi3", "jat1 hei2", {Def("together")}},
                        {u"一"_s, u"一"_s, "yi1", "jat1", {Def("one")}},
                        {u"起"_s, u"起"_s, "qi3", "hei2", {Def("to rise")}},
                        {u"学习"_s, u"學習"_s, "xue2 xi2", "hok6 zaap6", {Def("to learn")}},
                        {u"中文"_s, u"中文"_s, "zhong1 wen2", "zung1 man4", {Def("Chinese")}}});
    }

    // Another program's text pasted with Ctrl+V in the page view.
    void PasteText(const QString& Text)
    {
        m_clipboard.Held = Text;
        Editor().UpdateActionStates();
        Editor().lstPreview->setFocus();
        QTest::keyClick(Editor().lstPreview, Qt::Key_V, Qt::ControlModifier);
    }

    QPoint CellCentre(int Row, int Column) { return Grid().visualRect(Model().index(Row, Column)).center(); }

    void ClickCell(int Row, int Column)
    {
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, CellCentre(Row, Column));
    }

    // A double click on the cell opens its editor, a drop-down.
    void ChooseFromCell(int Row, int Column, const QString& Item)
    {
        Grid().setFocus();
        ClickCell(Row, Column);
        QTest::mouseDClick(Grid().viewport(), Qt::LeftButton, {}, CellCentre(Row, Column));
        auto* combo = qobject_cast<QComboBox*>(Editor().grdDocCells->OpenEditor());
        ASSERT_NE(combo, nullptr) << "no drop-down in row " << Row;
        ChooseFromBox(*combo, Item);
    }

    // The item clicked in the list Alt+Down opens.
    void ChooseFromBox(QComboBox& Box, const QString& Item)
    {
        const int at = Box.findText(Item);
        ASSERT_GE(at, 0) << Item.toStdString() << " is not offered";
        ShowRibbonPageOf(Box);
        Box.setFocus();
        QTest::keyClick(&Box, Qt::Key_Down, Qt::AltModifier);
        QAbstractItemView* list = Box.view();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QRect item = list->visualRect(list->model()->index(at, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, item.center());
        QApplication::processEvents();
    }

    // The ribbon's page that holds the control made current (a control
    // outside the ribbon stays as it is).
    void ShowRibbonPageOf(QWidget& Control)
    {
        for (int page = 0; page < Editor().tbcMain->PageCount(); ++page)
            if (Editor().tbcMain->Page(page)->isAncestorOf(&Control))
                Editor().tbcMain->SetCurrentPage(page);
        QApplication::processEvents();
    }

    // A click on the ribbon's button of the action, on the page that holds it.
    void ClickButtonOf(const char* Action)
    {
        QAction* action = Editor().findChild<QAction*>(QLatin1String(Action));
        for (QToolButton* button : Editor().tbcMain->findChildren<QToolButton*>()) {
            if (button->defaultAction() != action)
                continue;
            ShowRibbonPageOf(*button);
            QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(4, button->height() / 2));
            return;
        }
        FAIL() << "no button for " << Action;
    }

    // The document's saved form as the refreshed views show it, without
    // the selection, which an undo sets to where the edit started.
    QString WordForm()
    {
        QApplication::processEvents();
        QStringList lines;
        Doc().SaveToStrings(lines, true, false, true, true);
        lines.removeIf([](const QString& Line) {
            return Line.startsWith(u"SelFirstWord="_s) || Line.startsWith(u"SelLastWord="_s);
        });
        return lines.join(u'\n');
    }

    // The reading the grid shows in the row.
    QString Reading(int Row) { return Model().index(Row, Editor().GridColRom1).data().toString(); }
};

// 我们一起学习中文。 pasted, 一起 split with Ctrl+Shift+M, 一 given the
// reading yī from its reading cell's list (the tone the page gave it
// before 起 is yì), and then a footnote or a heading: Ctrl+Z takes back the
// last edit alone, and Ctrl+Z and Ctrl+Shift+Z walk through exactly the
// forms each edit left.
TEST_F(GridUndoTest, AReadingChosenAfterASplitIsAnUndoStepOfItsOwn)
{
    const struct {
        const char* Last;
        std::function<void()> Edit;
    } cases[] = {
        {"Footnote", [this] { ClickButtonOf("actIsFootnote"); }},
        {"Heading 1", [this] { ChooseFromBox(*Editor().cboParStyle, u"Heading 1"_s); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Last);
        FreeDocEditor();
        UseWords({});
        Doc().SetRomanization1(rsPinyinMarks);
        Doc().SetRomanization2(0);
        Doc().SetYiBuAdjustments(1);
        ShowActive();
        Doc().ClearRestorePoints(false);
        Doc().AddRestorePoint();
        QStringList forms = {WordForm()};
        PasteText(u"我们一起学习中文。"_s);
        ASSERT_EQ(MainTexts(), QStringList({u"我们"_s, u"一起"_s, u"学习"_s, u"中文"_s}));
        forms.append(WordForm());
        ClickWord(1);
        QTest::keyClick(Editor().lstPreview, Qt::Key_M, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(MainTexts(), QStringList({u"我们"_s, u"一"_s, u"起"_s, u"学习"_s, u"中文"_s}));
        ASSERT_EQ(Reading(1), u"yì"_s);
        forms.append(WordForm());
        ChooseFromCell(1, Editor().GridColRom1, u"yī"_s);
        ASSERT_EQ(Reading(1), u"yī"_s);
        forms.append(WordForm());
        c.Edit();
        forms.append(WordForm());
        ASSERT_NE(forms[4], forms[3]) << "the last edit changed nothing";
        ASSERT_EQ(Doc().RestorePoints.Count(), 5) << "each edit is one undo step";

        // One Ctrl+Z takes back the last edit and keeps the reading.
        QWidget* view = Editor().lstPreview;
        view->setFocus();
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(Reading(1), u"yī"_s);
        EXPECT_EQ(WordForm(), forms[3]);
        QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
        EXPECT_EQ(Reading(1), u"yī"_s);
        EXPECT_EQ(WordForm(), forms[4]);
        // All the way back and forth again, one state per key.
        for (int k = 3; k >= 0; --k) {
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
            EXPECT_EQ(WordForm(), forms[k]) << "undo to state " << k;
        }
        for (int k = 1; k <= 4; ++k) {
            QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
            EXPECT_EQ(WordForm(), forms[k]) << "redo to state " << k;
        }
        EXPECT_EQ(Reading(1), u"yī"_s);
    }
}

}  // namespace
