// A cell's text written back into its word: what each column changes,
// clears, looks up and locks.
#include <gtest/gtest.h>

#include "editor/grid/GridWriteBack.h"
#include "tests/editor/grid/GridWordsFixture.h"

namespace {

class GridWriteBackTest : public GridWordsTest {
protected:
    void SetUp() override
    {
        GridWordsTest::SetUp();
        AddWord(u"书"_s, u"書"_s, "shu1", "syu1")->SetDefinition(1, "book");
        word = AddWord(u"发"_s, u"發"_s, "fa1", "faat3");
        word->SetDefinition(1, "to send");
        AssignColumns();
    }

    bool Apply(int Column, const QString& Text) { return ApplyWordCellText(Doc(), state, Column, 1, Text); }

    // Sub, Mandarin, Cantonese, slot 1 and the lock, as "發|fa1|faat3|to send|L".
    QString Fields()
    {
        return QStringList({word->Traditional(), word->MandarinReading(), word->CantoneseReading(),
                            word->GetDefinition(1), word->Data.Locked ? "L" : "-"})
            .join(u'|');
    }

    TBWWord* word = nullptr;
};

TEST_F(GridWriteBackTest, TheMainTextTakesTheDictionarysFieldsAndUnlocks)
{
    word->SetLocked(true);
    ASSERT_TRUE(Apply(state.GridColMain, u"书"_s));
    EXPECT_EQ(word->Simplified(), u"书"_s);
    EXPECT_EQ(Fields(), u"書|shu1|syu1|book|-"_s);
    // Blank: one space, looked up anew.
    ASSERT_TRUE(Apply(state.GridColMain, " "));
    EXPECT_EQ(word->Simplified(), " ");
    EXPECT_EQ(word->MandarinReading(), "");
}

TEST_F(GridWriteBackTest, TheSecondScriptRefillsAnUnlockedWordAndLocksIt)
{
    ASSERT_TRUE(Apply(state.GridColSub, u"髮"_s));
    EXPECT_EQ(Fields(), u"髮|fa4|faat3|hair|L"_s);
    // Locked, its readings and definitions stay.
    ASSERT_TRUE(Apply(state.GridColSub, u"發"_s));
    EXPECT_EQ(Fields(), u"發|fa4|faat3|hair|L"_s);
}

TEST_F(GridWriteBackTest, TypedReadingsAreStoredWithToneDigits)
{
    const struct {
        const char* Name;
        int Column;
        bool Locked;
        const char* Typed;
        const char* Fields;
    } cases[] = {
        // A digit where the column shows tone marks: taken as typed; the
        // fields come from the entry the reading finds (髮).
        {"digits", 5, false, "fa4", "髮|fa4|faat3|hair|L"},
        // The column's own form: converted.
        {"tone marks", 5, false, "fà", "髮|fa4|faat3|hair|L"},
        // A locked word loses nothing else; only its empty traditional
        // form is filled.
        {"locked", 5, true, "fà", "髮|fa4|faat3|to send|L"},
        // Jyutping writes digits: converted to the stored Yale, and kept
        // although the entry reads otherwise.
        {"Jyutping", 6, false, "zung1", "發|fa1|jung1|to send|L"},
    };
    for (const auto& c : cases) {
        word->SetTraditional(QString());
        word->SetMandarinReading("fa1");
        word->SetCantoneseReading("faat3");
        word->SetDefinition(1, "to send");
        word->SetLocked(c.Locked);
        ASSERT_TRUE(Apply(c.Column, QString::fromUtf8(c.Typed))) << c.Name;
        EXPECT_EQ(Fields(), QString::fromUtf8(c.Fields)) << c.Name;
    }
}

TEST_F(GridWriteBackTest, AMandarinReadingMarksThePreviousWordForItsYiBuTone)
{
    TBWWord* previous = Doc().Words[0];
    const struct {
        int Column;
        bool Marked;
    } cases[] = {{5, true}, {6, false}, {state.GridColDef[1], false}};
    for (const auto& c : cases) {
        previous->SetYiBuPending(false);
        Apply(c.Column, "fa4");
        EXPECT_EQ(previous->YiBuPending, c.Marked) << c.Column;
    }
    // The first word has none before it.
    EXPECT_TRUE(ApplyWordCellText(Doc(), state, 5, 0, "shu4"));
}

TEST_F(GridWriteBackTest, PunctuationDefinitionsAndTheOtherColumns)
{
    ASSERT_TRUE(Apply(state.GridColLeading, u"《"_s));
    ASSERT_TRUE(Apply(state.GridColTrailing, u"》"_s));
    EXPECT_EQ(word->Data.LeadingText.Text(), u"《"_s);
    EXPECT_EQ(word->Data.TrailingText.Text(), u"》"_s);
    EXPECT_FALSE(word->Data.Locked);
    ASSERT_TRUE(Apply(state.GridColDef[1], "dispatch"));
    EXPECT_EQ(Fields(), u"發|fa1|faat3|dispatch|L"_s);
    // The extra column changes nothing but counts as written; the number
    // column and a missing word refuse.
    word->SetLocked(false);
    EXPECT_TRUE(Apply(state.GridColExtra, "9"));
    EXPECT_EQ(Fields(), u"發|fa1|faat3|dispatch|-"_s);
    EXPECT_FALSE(Apply(state.GridColNumber, "9"));
    EXPECT_FALSE(ApplyWordCellText(Doc(), state, state.GridColMain, 5, "x"));
}

}  // namespace
