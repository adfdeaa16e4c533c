// The word grid's columns for the document's scripts, schemes and
// definition languages, and the titles of their headers.
#include <gtest/gtest.h>

#include "editor/grid/GridColumns.h"
#include "tests/document/DocumentFixture.h"

namespace {

// Setup changes the document's languages and leaves the grid state alone, so a test must call
// AssignGridColumns after it before it reads column indexes or titles.
class GridColumnsTest : public DocumentTest {
protected:
    // The document's languages: Sub script, schemes and the used slots.
    TBWDocument& Setup(quint8 Main, quint8 Sub, quint8 Rom1, quint8 Rom2, std::initializer_list<int> Slots)
    {
        TBWDocument& doc = Doc();
        doc.ChineseMain = Main;
        doc.ChineseSub = Sub;
        doc.Romanization1 = Rom1;
        doc.Romanization2 = Rom2;
        // Empties every slot first: a test may call Setup twice on the same document, and the
        // first call's languages must not remain.
        doc.DefLanguages = {};
        const char* names[] = {"", "English", "German", "French", "Spanish"};
        // Slots count from 1 and DefLanguages from 0, so slot 3 puts "French" into
        // DefLanguages[2]. The empty first name lets a slot index the names directly; slots 1 to 4
        // have one.
        for (int slot : Slots)
            doc.DefLanguages[slot - 1] = QString::fromLatin1(names[slot]);
        return doc;
    }

    // Every column's title, "#" for the number column.
    QStringList Titles(const TBWDocument& Doc, const TDocGridState& State)
    {
        QStringList titles;
        for (int column = 0; column < State.GridColumnCount(); ++column)
            titles.append(column == 0 ? QStringLiteral("#") : GridColumnTitle(Doc, State, column));
        return titles;
    }
};

// Columns 0 to 3 are taken in every case, so optional ones start at 4. An absent column gets -1
// and leaves no gap: with just the first scheme and slot 3 used, the scheme takes 4, the
// definition 5 and the extra column 6.
TEST_F(GridColumnsTest, EachPresentColumnTakesTheNextIndex)
{
    const struct {
        const char* Name;
        quint8 Sub, Rom1, Rom2;
        std::initializer_list<int> Slots;
        int ColSub, ColRom1, ColRom2, ColDef1, ColDef3, ColExtra;
    } cases[] = {
        {"main script only", 0, 0, 0, {}, -1, -1, -1, -1, -1, 4},
        {"everything", 2, rsPinyinMarks, rsJyutping, {1, 3}, 4, 5, 6, 7, 8, 9},
        {"no second script", 0, rsPinyinMarks, 0, {3}, -1, 4, -1, -1, 5, 6},
        {"a secondary reading alone", 0, 0, rsYaleDigits, {1}, -1, -1, 4, 5, -1, 6},
    };
    for (const auto& c : cases) {
        TBWDocument& doc = Setup(1, c.Sub, c.Rom1, c.Rom2, c.Slots);
        TDocGridState state;
        AssignGridColumns(doc, state);
        EXPECT_EQ(state.GridColSub, c.ColSub) << c.Name;
        EXPECT_EQ(state.GridColRom1, c.ColRom1) << c.Name;
        EXPECT_EQ(state.GridColRom2, c.ColRom2) << c.Name;
        EXPECT_EQ(state.GridColDef[1], c.ColDef1) << c.Name;
        EXPECT_EQ(state.GridColDef[3], c.ColDef3) << c.Name;
        EXPECT_EQ(state.GridColExtra, c.ColExtra) << c.Name;
        // The state counts one column more than the document does. With everything present the
        // extra column is 9, which makes 10 columns in the state and 9 by the document's count.
        EXPECT_EQ(state.GridColumnCount(), doc.GetGridColumnCount() + 1) << c.Name;
        EXPECT_TRUE(GridColumnsMatch(doc, state)) << c.Name;
    }
}

TEST_F(GridColumnsTest, TheHeadersNameScriptsSchemesAndLanguages)
{
    TBWDocument& doc = Setup(1, 2, rsPinyinMarks, rsJyutping, {1, 3});
    TDocGridState state;
    AssignGridColumns(doc, state);
    // Script value 1 is titled "CHS" and 2 "CH". The empty last title is the extra column in the
    // normal sort style.
    EXPECT_EQ(Titles(doc, state),
              QStringList({"#", "Punct.", "CHS", "Punct.", "CH", "Pinyin", "Jyutping", "English", "French", ""}));
    // The extra column by the sort style; the lock column's hint.
    state.GridSortStyle = gssTextLength;
    EXPECT_EQ(GridColumnTitle(doc, state, state.GridColExtra), "Len");
    state.GridSortStyle = gssFrequency;
    EXPECT_EQ(GridColumnTitle(doc, state, state.GridColExtra), "Freq");
    state.GridSortStyle = gssNormal;
    state.GridShowLocks = true;
    // The lock hint depends on GridShowLocks, while an ordinary column's hint is its title, as
    // column 4 shows.
    EXPECT_EQ(GridColumnHint(doc, state, state.GridColExtra), "Locked");
    EXPECT_EQ(GridColumnHint(doc, state, 4), "CH");
    // A traditional main script, simplified second.
    Setup(2, 1, 0, 0, {});
    // Setup changed just the document, so the columns are assigned again. The main script keeps
    // column 2 and the second script column 4; their titles swap.
    AssignGridColumns(doc, state);
    EXPECT_EQ(GridColumnTitle(doc, state, 2), "CH");
    EXPECT_EQ(GridColumnTitle(doc, state, 4), "CHS");
}

// The function's result tells whether a column has a field in the header line, and the text comes
// back through the last argument. The number column is called "ID" here.
TEST_F(GridColumnsTest, ACopysHeaderLineNamesTheNumberColumnAndTheFrequencyOnly)
{
    TBWDocument& doc = Setup(1, 0, rsPinyinMarks, 0, {});
    TDocGridState state;
    AssignGridColumns(doc, state);
    QString field;
    ASSERT_TRUE(GridCopyHeaderField(doc, state, 0, field));
    EXPECT_EQ(field, "ID");
    ASSERT_TRUE(GridCopyHeaderField(doc, state, state.GridColRom1, field));
    EXPECT_EQ(field, "Pinyin");
    for (quint8 style : {gssNormal, gssTextLength})
        EXPECT_FALSE(GridCopyHeaderField(doc, state, state.GridColExtra, field)) << int(style);
    state.GridSortStyle = gssFrequency;
    ASSERT_TRUE(GridCopyHeaderField(doc, state, state.GridColExtra, field));
    EXPECT_EQ(field, "Freq");
}

TEST_F(GridColumnsTest, AChangedLanguageSetIsNoticed)
{
    TBWDocument& doc = Setup(1, 0, rsPinyinMarks, 0, {1});
    TDocGridState state;
    EXPECT_FALSE(GridColumnsMatch(doc, state));   // never assigned
    AssignGridColumns(doc, state);
    // The same count of columns, another order: slot 1 gone, a second
    // script come.
    Setup(1, 2, rsPinyinMarks, 0, {});
    // Before, the scheme had column 4 and slot 1 column 5; now the second script would take 4 and
    // the scheme 5. The extra column would be 6 both times, so comparing counts alone would miss
    // the change.
    EXPECT_FALSE(GridColumnsMatch(doc, state));
}

}  // namespace
