// Undo and redo after random edits give back the saved form of each step
// exactly, whichever of the document's own operations made it, and as the
// layout after each step shows it.
#include "tests/document/file/UndoSequenceFixture.h"

namespace {

TEST_F(UndoSequenceTest, RandomEditsUndoAndRedoToTheSavedForms)
{
    RunSequences([this](bool SnapshotFollows) { RandomEdit(Pick(DocumentEditKinds), SnapshotFollows); });
}

// 一 read yī before 起, as the user chose it against the tone rule, is read
// back so from the saved file: the layout after the reading leaves it.
TEST_F(UndoSequenceTest, AReadingChosenAgainstTheToneRuleIsReadBackAsSaved)
{
    MakeFixture();
    ShowToUser();
    TBWWord& yi = *Doc().Words[1];
    ASSERT_EQ(Doc().Words[2]->GetMainText(), u"起"_s);
    yi.SetMandarinReading(u"yi1"_s);
    yi.SetLocked(true);
    ShowToUser();
    ASSERT_EQ(yi.MandarinReading(), u"yi1"_s);
    Reload(SavedLines());
    Doc().SetSaved(true);
    ShowToUser();
    EXPECT_EQ(Doc().Words[1]->MandarinReading(), u"yi1"_s);
    EXPECT_TRUE(Doc().Saved) << "the layout changed the document read";
}

}  // namespace
