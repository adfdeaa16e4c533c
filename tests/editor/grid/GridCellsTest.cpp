// What the word grid's cells show, raw and displayed, in each sort style,
// and which editors and choices they offer.
#include <gtest/gtest.h>

#include "editor/grid/GridCells.h"
#include "tests/editor/grid/GridWordsFixture.h"

namespace {

class GridCellsTest : public GridWordsTest {
protected:
    void SetUp() override
    {
        GridWordsTest::SetUp();
        TBWWord* word = AddWord(u"发"_s, u"發"_s, "fa1", "faat3");
        word->SetLeadingText(u"《"_s);
        word->SetTrailingText(u"，"_s);
        word->SetDefinition(1, "to send");
        word->SetLocked(true);
        word->SetFrequency(3);
        AddWord(u"书"_s, QString(), QString(), QString());
        AssignColumns();
    }

    QString Cell(int Column, int Word = 0, bool Raw = false)
    {
        return GridCellText(Doc(), state, Column, Word, Raw);
    }
};

TEST_F(GridCellsTest, EachColumnShowsItsPartOfTheWord)
{
    const struct {
        int Column;
        const char* Raw;
        const char* Displayed;
    } cases[] = {
        {0, "1", "1"},
        {1, "《", "《"},
        {2, "发", "发"},
        {3, "，", "，"},
        {4, "發", "發"},
        {5, "fa1", "fā"},
        {6, "faat3", "faat3"},
        {7, "to send", "to send"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Cell(c.Column, 0, true), QString::fromUtf8(c.Raw)) << c.Column;
        EXPECT_EQ(Cell(c.Column, 0, false), QString::fromUtf8(c.Displayed)) << c.Column;
    }
    EXPECT_EQ(Cell(0, 1), "2");
    EXPECT_EQ(Cell(2, 5), "");   // no such word
}

TEST_F(GridCellsTest, TheExtraColumnFollowsTheSortStyle)
{
    const int extra = state.GridColExtra;
    EXPECT_EQ(Cell(extra), "");   // locks hidden
    state.GridShowLocks = true;
    EXPECT_EQ(Cell(extra), "1");
    EXPECT_EQ(Cell(extra, 1), "");
    state.GridSortStyle = gssTextLength;
    EXPECT_EQ(Cell(extra), "1");   // the main text's length
    state.GridSortColumn = state.GridColRom1;
    EXPECT_EQ(Cell(extra), "2");   // "fā"
    state.GridSortColumn = extra;
    EXPECT_EQ(Cell(extra), "1");   // not a text column: the main text
    state.GridSortStyle = gssFrequency;
    EXPECT_EQ(Cell(extra), "3");
}

TEST_F(GridCellsTest, ABlankReadingIsSeenWithoutRenderingIt)
{
    EXPECT_FALSE(GridCellIsBlank(Doc(), state, state.GridColRom1, 0));
    EXPECT_TRUE(GridCellIsBlank(Doc(), state, state.GridColRom1, 1));
    EXPECT_TRUE(GridCellIsBlank(Doc(), state, state.GridColDef[1], 1));
    EXPECT_FALSE(GridCellIsBlank(Doc(), state, state.GridColMain, 1));
    EXPECT_TRUE(GridCellIsBlank(Doc(), state, state.GridColMain, 7));
}

TEST_F(GridCellsTest, EditorsAndTheirChoices)
{
    const struct {
        int Column;
        TGridEditorKind Kind;
        bool Arrow;
    } cases[] = {
        {0, gekNone, false},         // the number
        {1, gekCombo, false},        // brackets, no arrow drawn
        {2, gekText, false},         // the main text
        {3, gekCombo, false},
        {4, gekCombo, true},         // 發 or 髮
        {5, gekText, false},         // only 發's reading fits 發
        {6, gekText, false},         // both read faat3
        {7, gekCombo, true},         // "hair" besides "to send"
        {8, gekNone, false},         // the extra column
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GridEditorKind(Doc(), state, c.Column, 0), c.Kind) << c.Column;
        EXPECT_EQ(GridCellHasChoices(Doc(), state, c.Column, 0), c.Arrow) << c.Column;
    }
    EXPECT_EQ(GridEditorKind(Doc(), state, 2, 9), gekNone);   // no word

    EXPECT_EQ(GridComboItems(Doc(), state, 1, 0), QStringList({"(", u"《"_s, "<", "[", "{", u"“"_s, u"‘"_s}));
    EXPECT_EQ(GridComboItems(Doc(), state, 3, 0), QStringList({")", u"》"_s, ">", "]", "}", u"”"_s, u"’"_s}));
    EXPECT_EQ(GridComboItems(Doc(), state, 4, 0), QStringList({u"發"_s, u"髮"_s}));
    // The word's entry (looked up first) gives the definitions.
    Doc().Words[0]->SetEntryID(-1);
    EXPECT_EQ(GridComboItems(Doc(), state, 7, 0), QStringList({"to send"}));
    // Without a second script's form, both readings fit.
    Doc().Words[0]->SetTraditional(QString());
    EXPECT_EQ(GridComboItems(Doc(), state, 5, 0), QStringList({u"fā"_s, u"fà"_s}));
}

}  // namespace
