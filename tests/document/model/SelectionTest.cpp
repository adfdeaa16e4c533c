// Selection and caret rules.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

// Tests how the selection, kept as a first and a last word index, behaves when it is set,
// extended, collapsed or overtaken by deletions. The getters check the stored indexes against the
// current word list, so they can differ from the raw fields. The caret mode decides which end
// survives when several words collapse to one.
TEST_F(DocumentTest, AnEmptyDocumentHasNoSelection)
{
    TBWDocument& doc = Doc();
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_EQ(doc.GetSelWordCount(), 0);
    EXPECT_EQ(doc.GetSelWord(0), nullptr);
    EXPECT_EQ(doc.GetSelFirstWord(), -1);
    EXPECT_EQ(doc.GetSelLastWord(), -1);
    doc.SelectAll();
    doc.SelectParagraphs();
    EXPECT_EQ(doc.CaretMode, 1);
    EXPECT_EQ(doc.GetSelWordCount(), 0);
    // Index 0 is outside an empty list, so both setters leave the document without a selection.
    doc.SetSelFirstWord(0);
    doc.SetSelLastWord(0);
    EXPECT_FALSE(doc.HasSelection());
}

TEST_F(DocumentTest, SelectionAfterWordsAreDeletedBehindIt)
{
    AddPlainWords(10);
    TBWDocument& doc = Doc();
    doc.SelectWord(6, false);
    doc.SelectWord(8, true);
    // The selection was 6 to 8. Seven words remain, so its end is read as 6, the last one.
    doc.Words.DeleteWords({7, 8, 9});
    EXPECT_EQ(doc.GetSelFirstWord(), 6);
    EXPECT_EQ(doc.GetSelLastWord(), 6);
    // Five words remain, and the stored first index 6 now points past them: the first reads as -1,
    // the last as 4, and together they count as no selection.
    doc.Words.DeleteWords({0, 1});
    EXPECT_EQ(doc.GetSelFirstWord(), -1);
    EXPECT_EQ(doc.GetSelLastWord(), 4);   // the last word of the list
    EXPECT_FALSE(doc.HasSelection());
}

TEST_F(DocumentTest, SelectionSettersKeepFirstNotAfterLast)
{
    AddPlainWords(10);
    TBWDocument& doc = Doc();
    doc.SelectWord(2, false);
    // Moving the first word beyond the last pulls the last along, and the reverse holds below.
    doc.SetSelFirstWord(5);
    EXPECT_EQ(doc.SelLastWord, 5);
    doc.SetSelLastWord(1);
    EXPECT_EQ(doc.SelFirstWord, 1);
    doc.SetSelLastWord(10);   // outside: ignored
    EXPECT_EQ(doc.SelLastWord, 1);
    // Written to the field directly, as the setter would have moved the first word too.
    doc.SelLastWord = 0;      // behind the first: read as the first
    EXPECT_EQ(doc.GetSelLastWord(), 1);
}

TEST_F(DocumentTest, CaretModeCollapsesASelectionOfSeveralWords)
{
    AddPlainWords(10);
    TBWDocument& doc = Doc();
    struct TCase {
        quint8 mode;
        int word;
    } cases[] = {{2, 7}, {1, 3}};
    // Mode 2 collapses to the end of the selection, word 7, and mode 1 to its start, word 3.
    for (const TCase& c : cases) {
        doc.SelectWord(3, false);
        doc.SelectWord(7, true);
        doc.CaretMode = 0;
        EXPECT_EQ(doc.GetSelWordCount(), 5);
        EXPECT_EQ(doc.GetCaretMode(), 0);
        doc.SetCaretMode(c.mode);
        EXPECT_EQ(doc.GetSelFirstWord(), c.word);
        EXPECT_EQ(doc.GetSelLastWord(), c.word);
        EXPECT_EQ(doc.GetCaretMode(), c.mode);
    }
}

TEST_F(DocumentTest, SelectWordAllParagraphsAndCaretToStart)
{
    // Words 2 and 6 end paragraphs, which gives the paragraphs 0 to 2, 3 to 6 and 7 to 9.
    AddPlainWords(10, {2, 6});
    TBWDocument& doc = Doc();
    doc.SelectWord(5, false);
    // Extending backwards from 5 to 1 still stores the smaller index first.
    doc.SelectWord(1, true);
    EXPECT_EQ(doc.GetSelFirstWord(), 1);
    EXPECT_EQ(doc.GetSelLastWord(), 5);
    // The selection touches the first two paragraphs and grows to cover both, 0 to 6.
    doc.SelectParagraphs();
    EXPECT_EQ(doc.GetSelFirstWord(), 0);
    EXPECT_EQ(doc.GetSelLastWord(), 6);
    doc.SelectWord(8, false);
    doc.SelectParagraphs();
    EXPECT_EQ(doc.GetSelFirstWord(), 7);
    EXPECT_EQ(doc.GetSelLastWord(), 9);
    // GetSelWord counts from the start of the selection: 1 is word 8, and 3 lies past its three
    // words.
    EXPECT_EQ(doc.GetSelWord(1)->Data.Simplified, "w8");
    EXPECT_EQ(doc.GetSelWord(3), nullptr);

    doc.SelectAll();
    EXPECT_EQ(doc.GetSelWordCount(), 10);
    EXPECT_EQ(doc.GetCaretMode(), 0);
    // Selecting none still leaves one word selected, with the caret in mode 1.
    doc.SelectNone();
    EXPECT_EQ(doc.GetSelWordCount(), 1);
    EXPECT_EQ(doc.GetCaretMode(), 1);
    doc.SelectWord(4, false);
    doc.MoveCaretToStart();
    EXPECT_EQ(doc.GetSelFirstWord(), 0);
    EXPECT_EQ(doc.GetCaretMode(), 1);
}
