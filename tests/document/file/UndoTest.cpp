// The undo history: snapshots, going back and forth, clearing.
#include <gtest/gtest.h>

#include "tests/document/file/DocFileFixture.h"

namespace {

// Joining the texts lets one string comparison check both which words there are and their order; a
// document without words gives "".
QString Texts(const TBWDocument& doc)
{
    QStringList texts;
    for (const TBWWord* w : doc.Words)
        texts.append(w->GetMainText());
    return texts.join(u',');
}

} // namespace

TEST_F(DocFileTest, UndoHistoryBookkeeping)
{
    TBWDocument& doc = Doc();
    TRestorePoints& history = doc.RestorePoints;
    ASSERT_EQ(history.Count(), 1);   // the new, empty document
    // One snapshot follows each word, so index 1 holds "A", index 2 "A,B" and index 3 "A,B,C"; the
    // checks below count on these positions.
    AddWord("A");
    doc.AddRestorePoint();
    AddWord("B");
    doc.AddRestorePoint();
    AddWord("C");
    doc.AddRestorePoint();
    EXPECT_EQ(history.Count(), 4);
    EXPECT_TRUE(doc.GotoRestorePoint(2));
    EXPECT_TRUE(doc.GotoRestorePoint(1));
    EXPECT_EQ(Texts(doc), "A");
    // Going back changes the document like an edit does, so it no longer counts as saved.
    EXPECT_FALSE(doc.Saved);
    AddWord("D");
    doc.AddRestorePoint();   // drops B and C
    // From index 1 the new snapshot replaces what lay ahead: 4 - 2 dropped + 1 new = 3, and "A,D"
    // becomes index 2.
    EXPECT_EQ(history.Count(), 3);
    EXPECT_EQ(history.CurrentIndex(), 2);
    // Valid indexes are now 0 to 2. A refused index, above or below, must leave the words as they
    // were.
    EXPECT_FALSE(doc.GotoRestorePoint(3));
    EXPECT_FALSE(doc.GotoRestorePoint(-1));
    EXPECT_EQ(Texts(doc), "A,D");
    EXPECT_TRUE(doc.GotoRestorePoint(0));
    EXPECT_EQ(Texts(doc), "");
    EXPECT_TRUE(doc.GotoRestorePoint(2));
    EXPECT_EQ(Texts(doc), "A,D");

    // Clearing with keepCurrent keeps the current snapshot as index 0.
    EXPECT_TRUE(doc.GotoRestorePoint(1));
    // The current snapshot is neither the first nor the last here, so keeping either end instead
    // of the current one would show up as a text other than "A".
    doc.ClearRestorePoints(true);
    EXPECT_EQ(history.Count(), 1);
    EXPECT_EQ(history.CurrentIndex(), 0);
    EXPECT_TRUE(doc.GotoRestorePoint(0));
    EXPECT_EQ(Texts(doc), "A");
    doc.ClearRestorePoints(false);
    // With no snapshot left there is no current one, which the index shows as -1.
    EXPECT_EQ(history.CurrentIndex(), -1);

    // Disabled: nothing is taken and nothing is restored.
    history.SetEnabled(false);
    doc.AddRestorePoint();
    EXPECT_EQ(history.Count(), 0);
    EXPECT_FALSE(doc.GotoRestorePoint(0));
    history.SetEnabled(true);
    doc.AddRestorePoint();
    EXPECT_EQ(history.Count(), 1);
    EXPECT_NE(history.GetItem(0)->CreationTime, QDateTime());
}

TEST_F(DocFileTest, UndoKeepsQuotesAndEmptyLines)
{
    TBWDocument& doc = Doc();
    AddWord("\"")->SetLeadingText("\"quoted\" \"\"");
    AddWord("");
    doc.SetHeaderText(1, "");
    doc.AddRestorePoint();
    const QStringList lines = SavedLines();
    // Index 0 is the snapshot of the new document, so the first one taken here is index 1.
    EXPECT_EQ(doc.RestorePoints.GetItem(1)->GetLines(), lines);
    EXPECT_EQ(doc.RestorePoints.GetItem(1)->GetText(), lines.join(u'\r'));
    AddWord("later");
    ASSERT_TRUE(doc.GotoRestorePoint(1));
    EXPECT_EQ(SavedLines(), lines);
}

TEST_F(DocFileTest, UndoRemovesStylesPropertiesAndOverridesAddedSince)
{
    TBWDocument& doc = Doc();
    TBWWord* w = AddWord("w");
    w->SetEndParagraph(true);
    // The word refers to its override by position in this list, so the list is filled before index
    // 0 is set on the word.
    doc.ParOverrides = {doc.ParStyles[0]};
    doc.ParOverrides[0].Alignment = 2;
    w->SetParOverride(0);
    doc.AddRestorePoint();
    const int styles = doc.GetParStyleCount();
    doc.ParStyles.append(doc.ParStyles[0]);
    doc.UserProperties.append("Added=1");
    doc.AddRestorePoint();
    // Several rounds show that going back and forth does not pile up styles or properties: the
    // counts must be the same each time.
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(doc.GotoRestorePoint(1));
        EXPECT_EQ(doc.GetParStyleCount(), styles);
        EXPECT_TRUE(doc.UserProperties.isEmpty());
        EXPECT_EQ(doc.ParOverrides.size(), 1);
        ASSERT_TRUE(doc.GotoRestorePoint(2));
        EXPECT_EQ(doc.GetParStyleCount(), styles + 1);
        EXPECT_EQ(doc.UserProperties, QStringList({"Added=1"}));
    }
    EXPECT_EQ(doc.ParOverrides.size(), 1);
}

// Snapshots taken one after the other share the blocks of lines they
// repeat, also when words came or went before them, and each gives its
// own lines back.
TEST_F(DocFileTest, SnapshotsShareTheBlocksTheyRepeat)
{
    TBWDocument& doc = Doc();
    for (int i = 0; i < 4000; ++i)
        AddWord(QStringLiteral("w%1").arg(i));
    // Drops the snapshot of the empty document, so that index 0 below is the one with 4000 words.
    doc.ClearRestorePoints(false);
    doc.AddRestorePoint();
    const QStringList first = SavedLines();
    doc.Words.GetItem(2000)->SetTrailingText(QStringLiteral("!"));
    doc.AddRestorePoint();
    const QStringList second = SavedLines();
    AddWord("end");
    // The word put in front moves the lines after it by one, and the deletion moves the later ones
    // back, so blocks must be found again by content and not by line number.
    doc.Words.InsertWordsAfter(-1, {new TBWWord(&doc.Words, nullptr)});
    doc.Words.Delete(1000);
    doc.AddRestorePoint();
    const QStringList third = SavedLines();

    const TRestorePoints& history = doc.RestorePoints;
    ASSERT_EQ(history.Count(), 3);
    EXPECT_EQ(history.GetItem(0)->GetLines(), first);
    EXPECT_EQ(history.GetItem(1)->GetLines(), second);
    EXPECT_EQ(history.GetItem(2)->GetLines(), third);
    // Several blocks are needed for the size check to mean something: with a single block, one
    // changed word would repack everything.
    EXPECT_GT(history.GetItem(0)->PackedBlocks().size(), 4);
    // Each later snapshot packs a few blocks of its own at most.
    const qsizetype one = history.GetItem(0)->PackedSize();
    // Three snapshots that shared nothing would take about three times the first one's size; the
    // limit is one and a half times.
    EXPECT_LT(history.PackedBytes(), one + one / 2);
    ASSERT_TRUE(doc.GotoRestorePoint(1));
    EXPECT_EQ(SavedLines(), second);
}
