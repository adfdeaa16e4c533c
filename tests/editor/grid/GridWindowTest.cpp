// The word grid in the editor window: rows that follow the document, the
// selection both ways, the cell menu's commands, the lock column, the
// column widths, the panel and editing in cells with keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QSplitter>
#include <QTest>

#include "editor/grid/DocGridDelegate.h"
#include "editor/grid/DocGridModel.h"
#include "editor/grid/GridPanel.h"
#include "tests/editor/grid/GridFixture.h"

namespace {

class GridWindowTest : public GridTest {
protected:
    // 甲 乙 丙 丁 戊: readings and definitions, 乙 without either.
    void UseFiveWords()
    {
        UseWords({{u"甲"_s, "jia3", "first"},
                  {u"乙"_s, "-", "-"},
                  {u"丙"_s, "bing3", "third"},
                  {u"丁"_s, "ding1", "fourth"},
                  {u"戊"_s, "wu4", "fifth"}});
    }

    QMenu& Menu(const char* Name) { return *Editor().findChild<QMenu*>(QLatin1String(Name)); }
};

TEST_F(GridWindowTest, TheRowsFollowTheDocumentAndKeepTheirOrderUntilTheirCountChanges)
{
    UseFiveWords();
    EXPECT_EQ(MainTexts(), QStringList({u"甲"_s, u"乙"_s, u"丙"_s, u"丁"_s, u"戊"_s}));
    EXPECT_EQ(Numbers(), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_EQ(ColumnTexts(Editor().GridColRom1), QStringList({"jia3", "", "bing3", "ding1", "wu4"}));
    EXPECT_TRUE(Grid().isColumnHidden(0));   // the row headers show the numbers
    EXPECT_TRUE(Grid().isColumnHidden(Editor().GridColExtra));
    EXPECT_EQ(Model().headerData(Editor().GridColDef[1], Qt::Horizontal).toString(), "English");
    // A font of the word's own face at 14 points in the word cells.
    const QFont font = Model().index(0, Editor().GridColMain).data(Qt::FontRole).value<QFont>();
    EXPECT_EQ(font.pointSize(), 14);
    EXPECT_FALSE(font.family().isEmpty());

    Editor().SortGridByColumn(Editor().GridColRom1, false);
    EXPECT_EQ(Numbers(), QList<int>({5, 1, 4, 3, 2}));
    // A caret move and an edit keep the order.
    Doc().SelectWord(3, false);
    Refresh();
    Doc().Words[0]->SetMandarinReading("zz1");
    Refresh();
    EXPECT_EQ(Numbers(), QList<int>({5, 1, 4, 3, 2}));
    // Another word: the rows are built again and sorted again.
    AddWord(u"己"_s, QString(), "ji3");
    Refresh();
    EXPECT_EQ(Numbers(), QList<int>({1, 5, 6, 4, 3, 2}));
    EXPECT_EQ(Editor().GridSortColumn, Editor().GridColRom1);
    // A word gone, likewise.
    Doc().Words.Delete(0);
    Refresh();
    EXPECT_EQ(MainTexts(), QStringList({u"戊"_s, u"己"_s, u"丁"_s, u"丙"_s, u"乙"_s}));
}

TEST_F(GridWindowTest, TheSelectionGoesBothWays)
{
    UseFiveWords();
    Doc().SelectWord(1, false);
    Doc().SetSelLastWord(3);
    Refresh();
    EXPECT_EQ(GridSelection(), "1..3:2..2");
    // Selecting rows selects their words; the column stays the user's.
    SelectCells(3, 5, 4, 5);
    EXPECT_EQ(Selection(), "3..4");
    EXPECT_EQ(Doc().GetCaretMode(), 0);
    EXPECT_EQ(GridSelection(), "3..4:5..5");
    // No selection: no rows.
    Doc().SelFirstWord = Doc().SelLastWord = 9;
    Refresh();
    EXPECT_EQ(GridSelection(), "none");
}

TEST_F(GridWindowTest, InASortedGridTheWordsFromTheTopRowsToTheBottomRowsAreSelected)
{
    UseFiveWords();
    Editor().SortGridByColumn(Editor().GridColDef[1], true);
    // fifth, first, fourth, third, then the blank: 戊 甲 丁 丙 乙.
    ASSERT_EQ(Numbers(), QList<int>({5, 1, 4, 3, 2}));
    SelectCells(1, 2, 2, 2);   // 甲 and 丁
    EXPECT_EQ(Selection(), "0..3");
    SelectCells(0, 2, 1, 2);   // 戊 above 甲: the bottom row's word comes first
    EXPECT_EQ(Selection(), "0..0");
    // The program's call: the words of rows 1 and 2 (甲 and 丁), then the
    // rows of all the words between.
    Editor().ChangeGridSelection(2, 1, 2, 2);
    EXPECT_EQ(Selection(), "0..3");
    EXPECT_EQ(GridSelection(), "1..4:2..2");
    // The displayed rows' words within a range, in display order.
    TBWWordIDArray words;
    EXPECT_TRUE(Editor().GetVisibleSelectedWords(words, 1, 3));
    EXPECT_EQ(words, QList<int>({3, 2, 1}));
    Editor().SetColumnFilterText(Editor().GridColDef[1], "f*");
    EXPECT_TRUE(Editor().GetVisibleSelectedWords(words, 0, 4));
    EXPECT_EQ(words, QList<int>({4, 0, 3}));
    EXPECT_FALSE(Editor().GetVisibleSelectedWords(words, 1, 2));
}

// The press on a header must not select its column: that would select
// every word, and the next Delete or Bold would act on all of them.
TEST_F(GridWindowTest, AClickOnAHeaderSortsAndKeepsTheSelection)
{
    UseFiveWords();
    ShowActive();
    Doc().SelectWord(2, false);
    Refresh();
    const int english = Editor().GridColDef[1];
    const int left = Header().sectionViewportPosition(english);
    const QPoint title(left + 8, Header().height() / 2);
    QTest::mouseClick(Header().viewport(), Qt::LeftButton, {}, title);
    EXPECT_EQ(Numbers(), QList<int>({5, 1, 4, 3, 2}));
    EXPECT_EQ(Selection(), "2..2");
    EXPECT_EQ(GridSelection(), "3..3:2..2");
}

TEST_F(GridWindowTest, ARightClickOutsideTheSelectionSelectsTheCellAndItsWord)
{
    UseFiveWords();
    ShowActive();
    SelectCells(0, 2, 1, 3);
    const QPoint inside = Grid().visualRect(Model().index(1, 3)).center();
    Editor().grdDocRightClickCell(3, 1, Grid().viewport()->mapToGlobal(inside));
    EXPECT_EQ(Editor().GridMenuColumn, 3);
    EXPECT_TRUE(Menu("pmDocEdit").isVisible());
    EXPECT_EQ(GridSelection(), "0..1:2..3");
    Menu("pmDocEdit").hide();
    Editor().grdDocRightClickCell(5, 3, QPoint(10, 10));
    EXPECT_EQ(GridSelection(), "3..3:5..5");
    EXPECT_EQ(Selection(), "3..3");
    EXPECT_TRUE(Menu("pmDocEdit").isVisible());
    Menu("pmDocEdit").hide();
    // On the header: the header menu, for that column.
    Editor().grdDocRightClickCell(4, -1, QPoint(10, 10));
    EXPECT_EQ(Editor().GridMenuColumn, 4);
    EXPECT_TRUE(Menu("pmGridFixed").isVisible());
    Menu("pmGridFixed").hide();
}

TEST_F(GridWindowTest, TheCellMenusStatesFollowTheSelection)
{
    UseFiveWords();
    Doc().Words[1]->SetLocked(true);
    Doc().Words[2]->SetLocked(true);
    Doc().Words[2]->SetChecked(true);
    const auto item = [this](const char* name) { return Editor().findChild<QAction*>(QLatin1String(name)); };
    TScopedMessageBoxScript confirm({idOk});
    SelectCells(1, 2, 2, 2);
    Editor().pmDocEditPopup();
    EXPECT_TRUE(item("actAutoFitGridCols")->isChecked());
    EXPECT_TRUE(item("pmiEditCopyColumn")->isEnabled());
    EXPECT_TRUE(item("pmiDocGridWordLocked")->isChecked());
    EXPECT_FALSE(item("pmiDocGridWordChecked")->isChecked());
    // The menu's lock item passes its new state to the window's command.
    item("pmiDocGridWordLocked")->trigger();
    EXPECT_FALSE(Doc().Words[1]->Data.Locked);
    EXPECT_FALSE(Doc().Words[2]->Data.Locked);
    item("pmiDocGridWordChecked")->trigger();
    EXPECT_TRUE(Doc().Words[1]->Data.Checked);
    Doc().SelFirstWord = Doc().SelLastWord = 9;
    Refresh();
    Editor().pmDocEditPopup();
    EXPECT_FALSE(item("pmiDocGridWordLocked")->isEnabled());
    EXPECT_FALSE(item("pmiEditCopyColumn")->isEnabled());
}

TEST_F(GridWindowTest, TheLockColumnShowsAndTogglesTheWordsLocks)
{
    UseFiveWords();
    Doc().Words[2]->SetLocked(true);
    TriggerGrid("actShowWordLocks");
    const int extra = Editor().GridColExtra;
    EXPECT_TRUE(Editor().GridShowLocks);
    EXPECT_FALSE(Grid().isColumnHidden(extra));
    EXPECT_EQ(ColumnTexts(extra), QStringList({"", "", "1", "", ""}));
    EXPECT_EQ(Model().headerData(extra, Qt::Horizontal, Qt::ToolTipRole).toString(), "Locked");
    const int snapshots = Doc().RestorePoints.Count();
    Editor().grdDocClickCell(extra, 0);
    Editor().grdDocClickCell(extra, 2);
    EXPECT_TRUE(Doc().Words[0]->Data.Locked);
    EXPECT_FALSE(Doc().Words[2]->Data.Locked);
    EXPECT_EQ(Doc().RestorePoints.Count(), snapshots + 2);
    // A click elsewhere changes no lock.
    Editor().grdDocClickCell(Editor().GridColMain, 1);
    EXPECT_FALSE(Doc().Words[1]->Data.Locked);
    TriggerGrid("actShowWordLocks");
    EXPECT_TRUE(Grid().isColumnHidden(extra));
    Editor().grdDocClickCell(extra, 1);
    EXPECT_FALSE(Doc().Words[1]->Data.Locked);
}

TEST_F(GridWindowTest, CopyCopyAllAndCopyColumns)
{
    UseFiveWords();
    Doc().Romanization1 = rsPinyinMarks;
    Refresh();
    SelectCells(0, 2, 1, 4);   // main, trailing punctuation, Pinyin of 甲 and 乙
    TriggerGrid("pmiEditCopy");
    EXPECT_EQ(m_clipboard.Held, u"甲\t\tjia3\r乙\t\t\r"_s);
    TriggerGrid("pmiEditCopyColumn");
    EXPECT_EQ(m_clipboard.Held.section(u'\n', 0, 1), u"CHS\tPunct.\tPinyin\n甲\t\tjiǎ"_s);
    TriggerGrid("pmiEditCopyAll");
    const QStringList lines = m_clipboard.Held.split(u'\n');
    EXPECT_EQ(lines[0], "ID\tPunct.\tCHS\tPunct.\tPinyin\tEnglish");
    EXPECT_EQ(lines[1], u"1\t\t甲\t\tjiǎ\tfirst"_s);
    EXPECT_EQ(lines.size(), 7);   // five rows and the last line end
    // Only the rows the filter shows.
    Editor().SetColumnFilterText(Editor().GridColDef[1], "!?*");
    TriggerGrid("pmiEditCopyAll");
    EXPECT_EQ(m_clipboard.Held.split(u'\n').mid(1), QStringList({u"2\t\t乙\t\t\t"_s, ""}));
}

TEST_F(GridWindowTest, PasteFillsTheCellsFromTheSelection)
{
    UseFiveWords();
    const int rom = Editor().GridColRom1;
    // One line of two fields on three rows: into each.
    m_clipboard.Held = "ma1\tmother\n";
    SelectCells(0, rom, 2, rom);
    const int snapshots = Doc().RestorePoints.Count();
    TriggerGrid("pmiEditPaste");
    for (int word : {0, 1, 2}) {
        EXPECT_EQ(Doc().Words[word]->MandarinReading(), "ma1") << word;
        EXPECT_EQ(Doc().Words[word]->GetDefinition(1), "mother") << word;
    }
    EXPECT_EQ(Doc().RestorePoints.Count(), snapshots + 1);
    EXPECT_EQ(Doc().Words[3]->MandarinReading(), "ding1");
    // Lines from another program, CR LF ends, more lines than rows: they
    // go on below the selection, where a row hidden by the filter counts
    // but is skipped.
    Editor().SetColumnFilterText(rom, "!ding*");
    ASSERT_EQ(Numbers(), QList<int>({1, 2, 3, 5}));
    m_clipboard.Held = "a1\r\nb1\r\nc1\r\n";
    SelectCells(1, rom, 1, rom);
    TriggerGrid("pmiEditPaste");
    EXPECT_EQ(Doc().Words[1]->MandarinReading(), "a1");
    EXPECT_EQ(Doc().Words[2]->MandarinReading(), "b1");
    EXPECT_EQ(Doc().Words[3]->MandarinReading(), "ding1");   // hidden
    EXPECT_EQ(Doc().Words[4]->MandarinReading(), "wu4");     // past the lines' rows
    // Nothing on the clipboard: nothing changes.
    m_clipboard.Held.clear();
    TriggerGrid("pmiEditPaste");
    EXPECT_EQ(Doc().Words[1]->MandarinReading(), "a1");
}

TEST_F(GridWindowTest, BlankEmptiesPunctuationAndSpacesTheOtherCells)
{
    UseFiveWords();
    Doc().Words[0]->SetTrailingText(u"，"_s);
    Refresh();
    SelectCells(0, 2, 0, 3);
    TriggerGrid("pmiEditBlank");
    EXPECT_EQ(Doc().Words[0]->Simplified(), " ");
    EXPECT_EQ(Doc().Words[0]->Data.TrailingText.Text(), "");
}

TEST_F(GridWindowTest, TheColumnsFillTheGridUntilTheUserResizesOne)
{
    UseWords({{u"甲"_s, "jia3", "first"}});
    for (int i = 1; i < 1000; ++i)
        AddWord(u"乙"_s);
    ShowActive();
    Refresh();
    // Four digits: at least the width for a 12-point face, and at least
    // what the header itself asks for its labels in the face it shows.
    EXPECT_GE(Grid().verticalHeader()->width(), 38);
    EXPECT_GE(Grid().verticalHeader()->width(), Grid().verticalHeader()->sizeHint().width());
    int total = Grid().verticalHeader()->width();
    for (int column = 1; column < Model().columnCount(); ++column)
        total += Grid().isColumnHidden(column) ? 0 : Grid().columnWidth(column);
    EXPECT_EQ(total, Grid().viewport()->width() + Grid().verticalHeader()->width());
    EXPECT_NEAR(Grid().columnWidth(1) * 3.0, Grid().columnWidth(2), 3.0);
    // A column dragged wider by its edge: auto-arrange goes off.
    QWidget* header = Header().viewport();
    const int edge = Header().sectionViewportPosition(2) + Header().sectionSize(2) - 1;
    const QPoint from(edge, Header().height() / 2);
    const QPoint to = from + QPoint(30, 0);
    QMouseEvent press(QEvent::MouseButtonPress, from, header->mapToGlobal(from), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent move(QEvent::MouseMove, to, header->mapToGlobal(to), Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, to, header->mapToGlobal(to), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    const int before = Grid().columnWidth(2);
    QApplication::sendEvent(header, &press);
    QApplication::sendEvent(header, &move);
    QApplication::sendEvent(header, &release);
    EXPECT_GT(Grid().columnWidth(2), before);
    EXPECT_FALSE(Editor().GridAutoArrange);
    Refresh();
    EXPECT_GT(Grid().columnWidth(2), before);
    // "Auto arrange grid" brings them back.
    Editor().actAutoFitGridCols->setChecked(false);
    TriggerGrid("actAutoFitGridCols");
    EXPECT_TRUE(Editor().GridAutoArrange);
    EXPECT_EQ(Grid().columnWidth(2), before);
}

TEST_F(GridWindowTest, TheCaptionCollapsesAndRestoresThePanel)
{
    UseFiveWords();
    ShowActive();
    QWidget* caption = Editor().pnlDocGridCaption;
    // The events a click and a double click deliver to the widget.
    const auto send = [caption](QEvent::Type Type) {
        const QPoint at(20, 5);
        const Qt::MouseButtons down = Type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(Type, at, caption->mapToGlobal(at), Qt::LeftButton, down, Qt::NoModifier);
        QApplication::sendEvent(caption, &event);
    };
    const auto click = [&send] {
        send(QEvent::MouseButtonPress);
        send(QEvent::MouseButtonRelease);
    };
    const auto doubleClick = [&send, &click] {
        click();
        send(QEvent::MouseButtonDblClick);
        send(QEvent::MouseButtonRelease);
    };
    ASSERT_EQ(Editor().DocGridPanelHeight(), 250);
    // A click on an open panel does nothing; a double click collapses it.
    click();
    EXPECT_EQ(Editor().DocGridPanelHeight(), 250);
    doubleClick();
    EXPECT_EQ(Editor().DocGridPanelHeight(), 5);
    EXPECT_EQ(Editor().DocGridHeight, 250);
    // A click restores it; a double click on the collapsed panel as well.
    click();
    EXPECT_EQ(Editor().DocGridPanelHeight(), 250);
    doubleClick();
    EXPECT_EQ(Editor().DocGridPanelHeight(), 5);
    doubleClick();
    EXPECT_EQ(Editor().DocGridPanelHeight(), 250);
}

TEST_F(GridWindowTest, TypingInACellEditsItsWordAndEnterGoesDown)
{
    FillDictionary({{u"书"_s, u"書"_s, "shu1", "syu1", {Def("book")}}});
    UseFiveWords();
    ShowActive();
    Grid().setFocus();
    SelectCells(1, 2, 1, 2);
    Grid().setCurrentIndex(Model().index(1, 2));
    const int snapshots = Doc().RestorePoints.Count();
    // A key of the input method: text without a key code.
    QKeyEvent typed(QEvent::KeyPress, 0, Qt::NoModifier, u"书"_s);
    QApplication::sendEvent(&Grid(), &typed);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    // Home and End move in the editor's text.
    QTest::keyClick(editor, Qt::Key_Home);
    EXPECT_EQ(editor->cursorPosition(), 0);
    QTest::keyClick(editor, Qt::Key_End);
    EXPECT_EQ(editor->cursorPosition(), 1);
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(Doc().Words[1]->Simplified(), u"书"_s);
    EXPECT_EQ(Doc().Words[1]->MandarinReading(), "shu1");
    EXPECT_EQ(Doc().Words[1]->GetDefinition(1), "book");
    EXPECT_EQ(Doc().RestorePoints.Count(), snapshots + 1);
    EXPECT_EQ(Grid().currentIndex(), Model().index(2, 2));
    EXPECT_EQ(Editor().grdDocCells->OpenEditor(), nullptr);
    // Enter without an editor: down again, no editor opened.
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_EQ(Grid().currentIndex(), Model().index(3, 2));
    EXPECT_EQ(Editor().grdDocCells->OpenEditor(), nullptr);
    EXPECT_EQ(Selection(), "3..3");
    // An editor left unchanged writes nothing.
    Grid().edit(Model().index(3, Editor().GridColDef[1]));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Doc().RestorePoints.Count(), snapshots + 1);
    // Shift with an arrow in an open editor: the edit applied, the
    // document's selection extended.
    SelectCells(3, Editor().GridColDef[1], 3, Editor().GridColDef[1]);
    ASSERT_EQ(Selection(), "3..3");
    Grid().edit(Model().index(3, Editor().GridColDef[1]));
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    cell->setText("four");
    QTest::keyClick(cell, Qt::Key_Right, Qt::ShiftModifier);
    EXPECT_EQ(Doc().Words[3]->GetDefinition(1), "four");
    EXPECT_EQ(Selection(), "3..4");
    EXPECT_EQ(GridSelection(), "3..4:" + QString::number(Editor().GridColDef[1]) + ".." +
                                   QString::number(Editor().GridColDef[1]));
}

// The grid's own keys move its selection, which the document follows.
TEST_F(GridWindowTest, HomeAndEndInTheGrid)
{
    UseFiveWords();
    ShowActive();
    Grid().setFocus();
    SelectCells(1, 2, 1, 2);
    Grid().setCurrentIndex(Model().index(1, 2));
    QTest::keyClick(&Grid(), Qt::Key_End);
    EXPECT_EQ(Grid().currentIndex().column(), Editor().GridColDef[1]);
    EXPECT_EQ(Selection(), "1..1");
    QTest::keyClick(&Grid(), Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(Grid().currentIndex().row(), 4);
    EXPECT_EQ(Selection(), "4..4");
    QTest::keyClick(&Grid(), Qt::Key_Home, Qt::ControlModifier);
    EXPECT_EQ(Grid().currentIndex(), Model().index(0, 1));
    EXPECT_EQ(Selection(), "0..0");
}

TEST_F(GridWindowTest, TheDropDownOffersTheDictionarysChoices)
{
    FillDictionary({{u"甲"_s, u"甲"_s, "jia3", "gaap3", {Def("first")}},
                    {u"甲"_s, u"甲"_s, "jia3", "gaap3", {Def("shell/armour")}}});
    GetOptions()->SetTrimDefinitions(false);
    UseFiveWords();
    ShowActive();
    const QModelIndex definition = Model().index(0, Editor().GridColDef[1]);
    EXPECT_TRUE(definition.data(TDocGridModel::ChoicesRole).toBool());   // its arrow shows
    Grid().setFocus();
    Grid().edit(definition);
    auto* combo = qobject_cast<QComboBox*>(Editor().grdDocCells->OpenEditor());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->currentText(), "first");
    ASSERT_EQ(combo->count(), 1);
    // The punctuation's brackets; a choice ends the edit.
    Editor().EndGridCellEdit();
    Grid().edit(Model().index(0, Editor().GridColLeading));
    combo = qobject_cast<QComboBox*>(Editor().grdDocCells->OpenEditor());
    ASSERT_NE(combo, nullptr);
    ASSERT_EQ(combo->count(), 7);
    combo->setCurrentIndex(1);
    Q_EMIT combo->activated(1);
    EXPECT_EQ(Doc().Words[0]->Data.LeadingText.Text(), u"《"_s);
    EXPECT_EQ(Editor().grdDocCells->OpenEditor(), nullptr);
}

}  // namespace

// Ctrl+C in the grid, as the user copies rows 7-41: a click on row 7's
// reading, Shift+Down down to row 41. The key copies the selected cells as
// the cell menu's Copy does, one row or many; in an open cell editor it
// copies the editor's text and leaves the cells alone.
TEST_F(GridWindowTest, CtrlCCopiesTheSelectedCells)
{
    QList<QStringList> words;
    for (int i = 0; i < 50; ++i)
        words.append({QString(QChar(0x6C34 + i)), QStringLiteral("yi%1").arg(i % 4 + 1),
                      QStringLiteral("word %1").arg(i)});
    UseWords(words);
    ShowActive();
    const int rom = Editor().GridColRom1;
    const struct {
        const char* Name;
        int LastRow;   // 0-based; the click is on row 6
        QString Copied;
    } cases[] = {
        {"rows 7-41", 40, [] {
             QString text;
             for (int i = 6; i <= 40; ++i)
                 text += QStringLiteral("yi%1\r").arg(i % 4 + 1);
             return text;
         }()},
        {"one row", 6, u"yi3\r"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        m_clipboard.Held.clear();
        Grid().setFocus();
        SelectCells(0, rom, 0, rom);   // the click below selects anew
        Grid().scrollTo(Model().index(6, rom));
        QTest::mouseClick(Grid().viewport(), Qt::LeftButton, {}, Grid().visualRect(Model().index(6, rom)).center());
        for (int row = 6; row < c.LastRow; ++row)
            QTest::keyClick(&Grid(), Qt::Key_Down, Qt::ShiftModifier);
        ASSERT_EQ(GridSelection(), QStringLiteral("6..%1:%2..%2").arg(c.LastRow).arg(rom));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        EXPECT_EQ(m_clipboard.Held, c.Copied);
        TriggerGrid("pmiEditCopy");   // the menu's Copy gives the same
        EXPECT_EQ(m_clipboard.Held, c.Copied);
    }

    // In a cell editor the key is the editor's.
    m_clipboard.Held = u"cells"_s;
    Grid().edit(Model().index(6, rom));
    auto* cell = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(cell, nullptr);
    cell->selectAll();
    QTest::keyClick(cell, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), u"yi3"_s);
    EXPECT_EQ(m_clipboard.Held, u"cells"_s);
}

