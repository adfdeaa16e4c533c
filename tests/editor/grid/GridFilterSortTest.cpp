// The word grid's filters, sorting, sort styles, distinct rows, presets
// and header menu, driven through the window's menus and handlers.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QToolButton>

#include "editor/grid/DocGridProxy.h"
#include "platform/desktop/InputBox.h"
#include "tests/editor/grid/GridFixture.h"

namespace {

// Tests build a few words, then act through the header menu, the named actions or the editor's
// handlers, and read the outcome back from the displayed rows. Numbers() gives word numbers
// counted from 1, while Doc().Words and Selection() count from 0.
class GridFilterSortTest : public GridTest {
protected:
    void TearDown() override
    {
        // The handler set by a test captures that test's local variables by reference, so it must
        // not be left in place for a later one.
        SetInputBoxHandler({});
        GridTest::TearDown();
    }

    // 你 five times and 好 three times, with other words between.
    void UseRepeatedWords()
    {
        // Each word starts with the reading "ni3" and no definition. The lines after the loop
        // correct the readings by index: 1, 5 and 7 are 好, 3 is 们.
        QList<QStringList> words;
        for (const char* w : {"你", "好", "你", "们", "你", "好", "你", "好", "你"})
            words.append({QString::fromUtf8(w), "ni3", "-"});
        words[1][1] = words[5][1] = words[7][1] = "hao3";
        words[3][1] = "men5";
        UseWords(words);
    }

    // 甲 乙 丙 丁 with definitions of different lengths, 乙 without.
    void UseFourWords()
    {
        UseWords({{u"甲"_s, "jia3", "first"},
                  {u"乙乙"_s, "yi3", "-"},
                  {u"丙"_s, "-", "third word"},
                  {u"丁丁丁"_s, "ding1", "-"}});
    }

    // The header menu opened for Column, an item chosen.
    void ChooseFromHeaderMenu(int Column, const char* Item)
    {
        // The column must be set before the popup handler runs, since the menu is prepared for
        // that column and the chosen item acts on it.
        Editor().GridMenuColumn = Column;
        Editor().pmGridFixedPopup();
        TriggerGrid(Item);
    }

    QAction* Item(const char* Name) { return Editor().findChild<QAction*>(QLatin1String(Name)); }

    QString StatusWords() { return Editor().findChild<QLabel*>("stbDocumentPanel0")->text(); }
};

TEST_F(GridFilterSortTest, BlanksOnADefinitionColumnLeaveTheWordsWithoutOne)
{
    UseFourWords();
    const int english = Editor().GridColDef[1];
    ChooseFromHeaderMenu(english, "pmiColFilterBlank");
    EXPECT_EQ(Numbers(), QList<int>({2, 4}));
    // "?*" asks for at least one character and "!" turns it round, so the condition passes cells
    // without text: words 2 and 4.
    EXPECT_EQ(Header().Condition(english), "!?*");
    EXPECT_TRUE(Editor().grdDocOrder->FilterActive());
    Editor().SetDocGridHeight(200);
    Refresh();
    EXPECT_EQ(StatusWords(), "Document words: 4; Visible grid rows: 2");
    ChooseFromHeaderMenu(english, "pmiColFilterNonBlank");
    EXPECT_EQ(Numbers(), QList<int>({1, 3}));
    // An edit that empties a definition: the next refresh filters again.
    Doc().Words[0]->SetDefinition(1, QString());
    Refresh();
    // Word 1 lost its definition and drops out under the condition still in force, which leaves
    // word 3.
    EXPECT_EQ(Numbers(), QList<int>({3}));
    ChooseFromHeaderMenu(english, "pmiColFilterClear");
    EXPECT_EQ(Numbers(), QList<int>({1, 2, 3, 4}));
    EXPECT_FALSE(Editor().grdDocOrder->FilterActive());
    // An invalid column: nothing.
    ChooseFromHeaderMenu(-1, "pmiColFilterBlank");
    EXPECT_FALSE(Editor().grdDocOrder->FilterActive());
}

TEST_F(GridFilterSortTest, ACustomConditionIsAskedForAndTooManyStarsAreRefused)
{
    UseFourWords();
    const int rom = Editor().GridColRom1;
    QStringList asked;
    QString answer = "*3";
    bool confirm = true;
    // Each call adds three strings, the last being the value the box opened with, so asked.last()
    // below is the pre-filled condition. Returning false stands for Cancel.
    SetInputBoxHandler([&](QWidget*, const QString& Caption, const QString& Prompt, QString& Value) {
        asked << Caption << Prompt << Value;
        Value = answer;
        return confirm;
    });
    ChooseFromHeaderMenu(rom, "pmiColFilterCustom");
    EXPECT_EQ(asked, QStringList({"Column Filter Condition", "Column filter condition:", ""}));
    // "*3" passes "jia3" and "yi3"; "ding1" ends otherwise and word 3 has no reading.
    EXPECT_EQ(Numbers(), QList<int>({1, 2}));
    // Cancelled: the condition stays; pre-filled with it.
    confirm = false;
    ChooseFromHeaderMenu(rom, "pmiColFilterCustom");
    EXPECT_EQ(asked.last(), "*3");
    EXPECT_EQ(Numbers(), QList<int>({1, 2}));
    // Six stars: told, and the filter stays as it was.
    confirm = true;
    // Five stars are the most a condition may have, and this one has six. The scripted box answers
    // the message with OK, and exactly one message must have been shown.
    answer = "*a*b*c*d*e*f";
    TScopedMessageBoxScript box({idOk});
    ChooseFromHeaderMenu(rom, "pmiColFilterCustom");
    ASSERT_EQ(box.Script().Shown().size(), 1);
    EXPECT_EQ(Header().Condition(rom), "*3");
    EXPECT_EQ(Numbers(), QList<int>({1, 2}));
}

TEST_F(GridFilterSortTest, FilterBySelectionTakesTheCellAsAPattern)
{
    UseWords({{u"a*b"_s, "-", "-"}, {u"axxb"_s, "-", "-"}, {u"ab"_s, "-", "-"}, {u"c"_s, "-", "-"}});
    const int main = Editor().GridColMain;
    SelectCells(0, main, 0, main);
    Editor().GridMenuColumn = main;
    TriggerGrid("pmiDocGridFilterBySel");
    // The cell's text becomes the condition unescaped, so its star works as a wildcard: "a*b" also
    // passes "axxb" and, with nothing between, "ab".
    EXPECT_EQ(MainTexts(), QStringList({u"a*b"_s, u"axxb"_s, u"ab"_s}));
    // Neither re-sorts; "Clear Column Filter" empties the condition.
    TriggerGrid("pmiDocGridClearFilters");
    EXPECT_EQ(Numbers(), QList<int>({1, 2, 3, 4}));
    EXPECT_EQ(Header().Condition(main), "");
}

TEST_F(GridFilterSortTest, SortingByAHeaderAndByTheMenuInEachStyle)
{
    UseFourWords();
    const int main = Editor().GridColMain;
    const int english = Editor().GridColDef[1];
    // A click on a header sorts ascending, blanks last.
    Editor().grdDocFixedCellClick(english);
    // "first" comes before "third word"; words 2 and 4 have no definition and follow in document
    // order.
    EXPECT_EQ(Numbers(), QList<int>({1, 3, 2, 4}));
    ChooseFromHeaderMenu(english, "pmiGridSortDesc");
    // Descending reverses just the filled cells: 3 and 1 change places while the blank 2 and 4
    // stay last.
    EXPECT_EQ(Numbers(), QList<int>({3, 1, 2, 4}));
    Editor().GridMenuColumn = english;
    Editor().pmGridFixedPopup();
    EXPECT_FALSE(Item("pmiGridSortAsc")->isChecked());
    EXPECT_TRUE(Item("pmiGridSortDesc")->isChecked());
    // By text length: the longest main text last, the extra column hidden.
    ChooseFromHeaderMenu(main, "pmiGridSortLength");
    EXPECT_EQ(Editor().GridSortStyle, gssTextLength);
    Editor().SortGridByColumn(main, true);
    // The main texts have lengths 1, 2, 1 and 3. Words 1 and 3 tie and keep their document order.
    EXPECT_EQ(Numbers(), QList<int>({1, 3, 2, 4}));
    EXPECT_TRUE(Grid().isColumnHidden(Editor().GridColExtra));
    Editor().GridMenuColumn = main;
    Editor().pmGridFixedPopup();
    EXPECT_TRUE(Item("pmiGridSortLength")->isChecked());
    EXPECT_FALSE(Item("pmiGridSortFreq")->isChecked());
    // The number column and the extra column are not sorted by a click.
    Editor().grdDocFixedCellClick(Editor().GridColExtra);
    EXPECT_EQ(Numbers(), QList<int>({1, 3, 2, 4}));
    // Off again: the same column, compared as text.
    ChooseFromHeaderMenu(main, "pmiGridSortLength");
    EXPECT_EQ(Editor().GridSortStyle, gssNormal);
    // Choosing the same item again switches the style off but keeps the sort column.
    EXPECT_EQ(Editor().GridSortColumn, main);
}

TEST_F(GridFilterSortTest, TheFrequencyStyleAndBackByAMainScriptSort)
{
    UseRepeatedWords();
    const int extra = Editor().GridColExtra;
    ChooseFromHeaderMenu(2, "pmiGridSortFreq");
    EXPECT_EQ(Editor().GridSortStyle, gssFrequency);
    EXPECT_FALSE(Grid().isColumnHidden(extra));
    EXPECT_EQ(Model().headerData(extra, Qt::Horizontal).toString(), "Freq");
    // Choosing the style also sorts by the extra column, highest count first, so the top row is
    // one of the five 你.
    EXPECT_EQ(ColumnTexts(extra).first(), "5");
    EXPECT_EQ(Editor().GridSortColumn, extra);
    EXPECT_FALSE(Editor().GridSortAscending);
    // Sorting by the main script: back to the normal style, "Freq" hidden.
    Editor().SortGridByColumn(Editor().GridColMain, true);
    EXPECT_EQ(Editor().GridSortStyle, gssNormal);
    EXPECT_TRUE(Grid().isColumnHidden(extra));
    // Switched off: document order.
    ChooseFromHeaderMenu(2, "pmiGridSortFreq");
    // The second choice undoes the first. The sort by frequency has no column to stand on then, so
    // the rows return to document order.
    ChooseFromHeaderMenu(2, "pmiGridSortFreq");
    EXPECT_EQ(Numbers(), QList<int>({1, 2, 3, 4, 5, 6, 7, 8, 9}));
}

TEST_F(GridFilterSortTest, DistinctRowsShowEachFormOnceAtItsFirstWord)
{
    UseRepeatedWords();
    Editor().SetColumnFilterText(Editor().GridColRom1, "!men*");
    ChooseFromHeaderMenu(2, "pmiGridDistinctRows");
    EXPECT_TRUE(Editor().GridDistinctRows);
    // The filter removes 们, word 4. Of the rest, 你 is represented by word 1 and 好 by word 2, and
    // those words carry the counts 5 and 3.
    EXPECT_EQ(Numbers(), QList<int>({1, 2}));
    EXPECT_EQ(Doc().Words[0]->Data.Frequency, 5);
    EXPECT_EQ(Doc().Words[1]->Data.Frequency, 3);
    // Off: a row per word again, the filter still on.
    ChooseFromHeaderMenu(2, "pmiGridDistinctRows");
    EXPECT_EQ(Numbers(), QList<int>({1, 2, 3, 5, 6, 7, 8, 9}));
    EXPECT_TRUE(Editor().grdDocOrder->FilterActive());
}

TEST_F(GridFilterSortTest, ListWordsByFrequency)
{
    UseRepeatedWords();
    Doc().Words[3]->SetMandarinReading(QString());
    // Word 4 has no reading now, so the preset's "?*" on the reading column drops it and leaves
    // the two forms with counts.
    Refresh();
    TriggerGrid("mmiPresetListWordsByFreq");
    EXPECT_EQ(MainTexts(), QStringList({u"你"_s, u"好"_s}));
    EXPECT_EQ(ColumnTexts(Editor().GridColExtra), QStringList({"5", "3"}));
    EXPECT_EQ(Header().Condition(Editor().GridColRom1), "?*");
    EXPECT_EQ(Selection(), "0..0");
    // The preset also selects the top row's cell in column 2, the main script, and with it the
    // document's first word.
    EXPECT_EQ(GridSelection(), "0..0:2..2");
    // Too few words: cleared, nothing more.
    Doc().Words.Clear();
    AddWord(u"你"_s);
    Refresh();
    TriggerGrid("mmiPresetListWordsByFreq");
    EXPECT_EQ(Editor().GridSortStyle, gssNormal);
    EXPECT_FALSE(Editor().GridDistinctRows);
}

TEST_F(GridFilterSortTest, ListWordsWithoutDefinitions)
{
    UseFourWords();
    Doc().Words[2]->SetMandarinReading("bing3");
    AddWord(u"乙乙"_s, QString(), "yi3");
    Refresh();
    TriggerGrid("mmiPresetDistinctNoDefs");
    // Longest first, 乙乙 once.
    EXPECT_EQ(MainTexts(), QStringList({u"丁丁丁"_s, u"乙乙"_s}));
    EXPECT_EQ(Editor().GridSortStyle, gssTextLength);
    EXPECT_TRUE(Editor().GridDistinctRows);
    // The selection is a document index: the top row is 丁丁丁, the fourth word, hence 3.
    EXPECT_EQ(Selection(), "3..3");
    // Every word defined: no row.
    for (TBWWord* word : Doc().Words)
        word->SetDefinition(1, "x");
    Editor().ApplyGridPresetNoDefinitions();
    // With a definition in every word the filter passes none, and the preset must cope with having
    // no row to select.
    EXPECT_EQ(Model().rowCount(), 0);
}

TEST_F(GridFilterSortTest, ClearAllResetsEverything)
{
    UseRepeatedWords();
    TriggerGrid("mmiPresetListWordsByFreq");
    ChooseFromHeaderMenu(2, "pmiGridClearAll");
    EXPECT_EQ(Editor().GridSortStyle, gssNormal);
    EXPECT_FALSE(Editor().GridDistinctRows);
    EXPECT_FALSE(Editor().grdDocOrder->FilterActive());
    EXPECT_EQ(Header().Condition(Editor().GridColRom1), "");
    // Column 0 is the number column, so the rows are back in document order. With a single word
    // the sort column becomes -1 instead, as checked below.
    EXPECT_EQ(Editor().GridSortColumn, 0);
    EXPECT_EQ(Numbers().size(), 9);
    // One word: no sort at all; the top-left cell's button does the same.
    Doc().Words.Clear();
    AddWord(u"你"_s);
    Refresh();
    Editor().SortGridByColumn(Editor().GridColMain, true);
    Grid().findChild<QToolButton*>("grdDocCorner")->click();
    EXPECT_EQ(Editor().GridSortColumn, -1);
}

TEST_F(GridFilterSortTest, ShowWordLocksClearsSortsAndFilters)
{
    UseFourWords();
    Editor().SortGridByColumn(Editor().GridColDef[1], false);
    Editor().SetColumnFilterText(Editor().GridColRom1, "?*");
    // The sort and the filter are set first so that clearing them shows: "?*" on the reading had
    // hidden word 3, and all four words must be back in order.
    Item("actShowWordLocks")->trigger();
    EXPECT_TRUE(Editor().GridShowLocks);
    EXPECT_FALSE(Editor().grdDocOrder->FilterActive());
    EXPECT_EQ(Numbers(), QList<int>({1, 2, 3, 4}));
    EXPECT_TRUE(Item("actShowWordLocks")->isChecked());
}

TEST_F(GridFilterSortTest, LoadingAFileResetsSortsAndFilters)
{
    const QString path = WriteDocument(QStringLiteral("four.bwdoc"), 4);
    UseFourWords();
    Editor().SetColumnFilterText(Editor().GridColRom1, "?*");
    Editor().SortGridByColumn(Editor().GridColMain, false);
    ChooseFromHeaderMenu(2, "pmiGridSortLength");
    Doc().SetSaved(true);
    // The filter, sort column and sort style were all changed above, so anything carried over to
    // the loaded file would show in its rows or in the style.
    ASSERT_TRUE(Editor().LoadDocumentFile(path, true));
    EXPECT_FALSE(Editor().grdDocOrder->FilterActive());
    EXPECT_EQ(Editor().GridSortStyle, gssNormal);
    EXPECT_EQ(MainTexts(), QStringList({"w0", "w1", "w2", "w3"}));
}

}  // namespace
