// Named paragraph styles: adding, deleting and making a style the default,
// with the words' style numbers and overrides following.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

namespace {

// Adds, deletes, swaps and resets paragraph styles and checks that the words still point to the
// right records. A word names its style by position in ParStyles and its override by position in
// ParOverrides, so removing or swapping a record means renumbering words. StyleIndexes and
// OverrideIndexes gather those numbers in word order, to be compared as lists after each change. A
// new document has nine styles, with "Normal" at 0 as the default.
QList<int> StyleIndexes(const TBWDocument& doc)
{
    QList<int> indexes;
    for (const TBWWord* word : doc.Words)
        indexes.append(word->GetParStyleIndex());
    return indexes;
}

// Reads the stored number itself; -1 means that the word has no override.
QList<int> OverrideIndexes(const TBWDocument& doc)
{
    QList<int> indexes;
    for (const TBWWord* word : doc.Words)
        indexes.append(word->Data.ParOverride);
    return indexes;
}

} // namespace

TEST_F(DocumentTest, AddParStyleCutsTheNameAndRefusesDuplicates)
{
    TBWDocument& doc = Doc();
    const QString longName = QString(35, u'x');
    // The existing styles take 0 to 8, so the new one lands at 9. The second argument is the style
    // to copy.
    EXPECT_EQ(doc.AddParStyle(longName, 1), 9);
    TBWParStyle style;
    doc.GetParStyle(9, style);
    EXPECT_EQ(style.StyleName, QString(30, u'x'));
    EXPECT_EQ(style.DefFontSimp[0].Size, 28.0f);   // a copy of "Heading 1"
    EXPECT_EQ(style.Alignment, 1);

    EXPECT_EQ(doc.AddParStyle("normal", 0), -1);
    // The name is cut before it is compared: 34 characters become 30, which match the style added
    // above.
    EXPECT_EQ(doc.AddParStyle(QString(30, u'X') + "tail", 0), -1);   // same first 30, other case
    EXPECT_EQ(doc.AddParStyle("From nowhere", 77), 10);                // an unknown source copies style 0
    doc.GetParStyle(10, style);
    EXPECT_EQ(style.Alignment, 3);
    EXPECT_EQ(style.StyleName, "From nowhere");

    while (doc.GetParStyleCount() < MaxParStyles)
        ASSERT_NE(doc.AddParStyle(QStringLiteral("S%1").arg(doc.GetParStyleCount()), 0), -1);
    EXPECT_EQ(doc.AddParStyle("One too many", 0), -1);
    EXPECT_EQ(doc.GetParStyleCount(), MaxParStyles);
}

TEST_F(DocumentTest, DeleteParStyleMovesTheWordsOfLaterStylesDown)
{
    TBWDocument& doc = Doc();
    AddPlainWords(9);
    // Word i gets style i, so the lists below show what happens to each style's words.
    for (int i = 0; i < 9; ++i)
        doc.Words.GetItem(i)->StoreParStyleIndex(i);
    doc.ParOverrides = {TBWParStyle(), TBWParStyle()};
    doc.Words.GetItem(2)->Data.ParOverride = 0;   // of the deleted style
    doc.Words.GetItem(5)->Data.ParOverride = 1;   // of a later style
    // Clears the marks left by the preparation, so that Changed tells only what the deletion did.
    ClearMarks();

    // Word 2 falls back to style 0 and loses its override, since its style is gone. Later words
    // count down by one: word 5 goes from style 5 to 4 and keeps override 1.
    doc.DeleteParStyle(2);
    EXPECT_EQ(doc.GetParStyleCount(), 8);
    EXPECT_EQ(doc.ParStyles[2].StyleName, "Subheading 1");
    EXPECT_EQ(StyleIndexes(doc), (QList<int>{0, 1, 0, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(OverrideIndexes(doc), (QList<int>{-1, -1, -1, -1, -1, 1, -1, -1, -1}));
    EXPECT_TRUE(doc.Words.GetItem(2)->Changed);
    EXPECT_FALSE(doc.Words.GetItem(3)->Changed);   // same record, new number: same look

    // The last style: its words were judged before the list shrank.
    doc.DeleteParStyle(7);
    EXPECT_EQ(StyleIndexes(doc), (QList<int>{0, 1, 0, 2, 3, 4, 5, 6, 0}));
}

TEST_F(DocumentTest, DeletingTheDefaultStyleDropsItsWordsOverrides)
{
    TBWDocument& doc = Doc();
    AddPlainWords(3);
    doc.ParOverrides.append(TBWParStyle());
    doc.Words.GetItem(0)->Data.ParOverride = 0;
    doc.Words.GetItem(2)->StoreParStyleIndex(4);
    // "Heading 1" moves into slot 0. Word 0 keeps the number 0 but now follows another style, so
    // its override goes; word 2 counts down from 4 to 3.
    doc.DeleteParStyle(0);
    EXPECT_EQ(doc.ParStyles[0].StyleName, "Heading 1");
    EXPECT_EQ(StyleIndexes(doc), (QList<int>{0, 0, 3}));
    EXPECT_EQ(OverrideIndexes(doc), (QList<int>{-1, -1, -1}));
}

TEST_F(DocumentTest, DeleteParStyleIgnoresBadIndexesAndTheLastStyle)
{
    TBWDocument& doc = Doc();
    doc.DeleteParStyle(-1);
    doc.DeleteParStyle(9);
    EXPECT_EQ(doc.GetParStyleCount(), 9);
    // Deleting at 1 each time leaves "Normal" in slot 0 to the end, where it is the one style that
    // cannot be deleted.
    while (doc.GetParStyleCount() > 1)
        doc.DeleteParStyle(1);
    doc.DeleteParStyle(0);
    EXPECT_EQ(doc.GetParStyleCount(), 1);
    EXPECT_EQ(doc.ParStyles[0].StyleName, "Normal");
}

TEST_F(DocumentTest, MakeParStyleDefaultSwapsRecordsAndWords)
{
    TBWDocument& doc = Doc();
    AddPlainWords(4);
    const int styles[] = {0, 4, 2, 40};   // 40 names no style: it shows style 0
    for (int i = 0; i < 4; ++i)
        doc.Words.GetItem(i)->StoreParStyleIndex(styles[i]);
    doc.ParOverrides.append(TBWParStyle());
    doc.Words.GetItem(1)->Data.ParOverride = 0;

    // Records 0 and 4 change places, and the words follow: those showing style 0 get 4, word 1
    // gets 0, and word 2 is not affected.
    doc.MakeParStyleDefault(4);
    EXPECT_EQ(doc.ParStyles[0].StyleName, "Subheading 2");
    EXPECT_EQ(doc.ParStyles[4].StyleName, "Normal");
    EXPECT_EQ(StyleIndexes(doc), (QList<int>{4, 0, 2, 4}));
    // The word still follows the same style under a new number, so its override stays.
    EXPECT_EQ(doc.Words.GetItem(1)->Data.ParOverride, 0);

    // Style 0 is already the default, and -1 and 9 name no style, so the earlier swap must stand.
    for (int index : {0, -1, 9}) {
        doc.MakeParStyleDefault(index);
        EXPECT_EQ(doc.ParStyles[0].StyleName, "Subheading 2") << index;
    }
}

TEST_F(DocumentTest, ResettingTheStylesDropsTheWordsOverrides)
{
    TBWDocument& doc = Doc();
    AddPlainWords(4, {1, 3});
    // Words 0 and 1 form one paragraph, 2 and 3 the other, so the two calls make two records.
    doc.EnsureParOverride(0);
    doc.EnsureParOverride(2);
    ASSERT_EQ(doc.GetParOverrideCount(), 2);
    doc.SetDefaultParStyles();
    EXPECT_EQ(doc.GetParOverrideCount(), 0);
    EXPECT_EQ(OverrideIndexes(doc), (QList<int>{-1, -1, -1, -1}));
    // A record added afterwards belongs to its own paragraph alone.
    doc.EnsureParOverride(2);
    // Numbering starts at 0 again. Had words 0 and 1 kept their old number 0, they would now share
    // this record.
    EXPECT_EQ(OverrideIndexes(doc), (QList<int>{-1, -1, 0, 0}));
}
