// Paragraphs: their ends and keys, paragraph overrides shared by a whole
// paragraph, applying styles and normalising the words' style numbers.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

namespace {

// "style/override" of every word, e.g. "0/-1 0/-1 5/0".
QString Numbers(const TBWDocument& doc)
{
    QStringList parts;
    for (const TBWWord* word : doc.Words)
        parts.append(QStringLiteral("%1/%2").arg(word->Data.ParStyle).arg(word->Data.ParOverride));
    return parts.join(u' ');
}

} // namespace

TEST_F(DocumentTest, ParagraphEndsAndKeyWords)
{
    TBWDocument& doc = Doc();
    AddPlainWords(8, {2, 5});   // paragraphs 0..2, 3..5 and 6..7 without an end
    struct TCase {
        int index;
        int end;
    } ends[] = {{0, 2}, {2, 2}, {3, 5}, {6, 7}, {-1, 7}, {8, 7}};
    for (const TCase& c : ends)
        EXPECT_EQ(doc.GetParagraphEnd(c.index), c.end) << c.index;

    struct TKeys {
        int first, last;
        TBWParKeyWords keys;
    } keys[] = {
        {0, 7, {2, 5, 7}}, {1, 1, {2}}, {2, 3, {2, 5}}, {4, 4, {5}}, {6, 7, {7}},
        {3, 2, {}},        {-1, 3, {}}, {0, 8, {}},
    };
    for (const TKeys& c : keys) {
        TBWParKeyWords result{99};
        doc.GetParKeyWords(c.first, c.last, result);
        EXPECT_EQ(result, c.keys) << c.first << ".." << c.last;
    }
}

TEST_F(DocumentTest, BordersGiveTheParagraphOneSharedOverride)
{
    TBWDocument& doc = Doc();
    AddPlainWords(6, {2, 5});
    for (int i = 0; i < 3; ++i)
        doc.Words.GetItem(i)->StoreParStyleIndex(5);
    ClearMarks();

    doc.SetParBorders(1, 2, -1, -1, -1, -1.0f, ColorUnset);
    EXPECT_EQ(Numbers(doc), "5/0 5/0 5/0 0/-1 0/-1 0/-1");
    EXPECT_TRUE(doc.LayoutDirty);
    const TBWParStyle& record = doc.ParOverrides[0];
    EXPECT_EQ(record.StyleName, "Paranote 1");   // a copy of the paragraph's style
    EXPECT_EQ(record.BorderWidthTop, 2);
    EXPECT_EQ(record.BorderWidthBottom, 0);
    EXPECT_EQ(record.BorderSpaceFromText, 4.0f);
    EXPECT_EQ(record.BorderColor, 0u);
    EXPECT_EQ(doc.ParStyles[5].BorderWidthTop, 0);   // the named style is left alone

    // Another word of the same paragraph reuses the record.
    doc.SetParBorders(2, -1, 3, 0, 1, 6.5f, 0x123456u);
    EXPECT_EQ(doc.GetParOverrideCount(), 1);
    EXPECT_EQ(record.BorderWidthTop, 2);
    EXPECT_EQ(record.BorderWidthBottom, 3);
    EXPECT_EQ(record.BorderWidthLeft, 0);
    EXPECT_EQ(record.BorderWidthRight, 1);
    EXPECT_EQ(record.BorderSpaceFromText, 6.5f);
    EXPECT_EQ(record.BorderColor, 0x123456u);

    // The next paragraph gets its own; a bad index does nothing.
    doc.SetParBorders(3, 1, 1, 1, 1, -1.0f, ColorUnset);
    doc.SetParBorders(6, 1, 1, 1, 1, -1.0f, ColorUnset);
    EXPECT_EQ(Numbers(doc), "5/0 5/0 5/0 0/1 0/1 0/1");
    EXPECT_EQ(doc.ParOverrides[1].StyleName, "Normal");
}

TEST_F(DocumentTest, TheGoverningRecordOfAWord)
{
    TBWDocument& doc = Doc();
    AddPlainWords(4, {1, 3});
    doc.Words.GetItem(1)->StoreParStyleIndex(2);
    doc.EnsureParOverride(3);
    doc.ParOverrides[0].StyleName = "Own";

    TBWParStyle style;
    doc.GetWordParStyle(1, style);
    EXPECT_EQ(style.StyleName, "Heading 2");
    doc.GetWordParStyle(2, style);
    EXPECT_EQ(style.StyleName, "Own");
    doc.GetWordParStyle(9, style);
    EXPECT_EQ(style.StyleName, "Normal");

    EXPECT_EQ(doc.GetWordParStylePtr(1), &doc.ParStyles[2]);
    EXPECT_EQ(doc.GetWordParStylePtr(3), &doc.ParOverrides[0]);
    EXPECT_EQ(doc.GetWordParStylePtr(-1), nullptr);

    doc.GetParOverride(0, style);
    EXPECT_EQ(style.StyleName, "Own");
    doc.GetParOverride(1, style);
    EXPECT_EQ(style.StyleName, "Normal");
}

TEST_F(DocumentTest, ApplyParStyleTakesWholeParagraphs)
{
    TBWDocument& doc = Doc();
    AddPlainWords(9, {2, 5, 8});
    TBWWord* word = doc.Words.GetItem(4);
    word->SetItalic(true);
    word->SetFontSizeRatio(150);
    word->SetCapitalization(capLower);
    ClearMarks();

    doc.ApplyParStyle(4, 7, 1, -1, false);
    EXPECT_EQ(Numbers(doc), "0/-1 0/-1 0/-1 1/-1 1/-1 1/-1 1/-1 1/-1 1/-1");
    EXPECT_TRUE(word->Data.Italic);
    EXPECT_EQ(word->Data.SizePercent, 150);
    EXPECT_TRUE(doc.LayoutDirty && doc.Words.GetItem(3)->Changed && !doc.Words.GetItem(2)->Changed);

    // Reset format: the word takes the style's bold, size and capitals.
    doc.ApplyParStyle(5, 5, 1, -1, true);
    EXPECT_TRUE(word->Data.Bold);
    EXPECT_FALSE(word->Data.Italic);
    EXPECT_EQ(word->Data.SizePercent, 100);
    EXPECT_EQ(word->Data.Capitalization, 1);
    doc.ApplyParStyle(3, 3, 0, -1, true);
    EXPECT_FALSE(word->Data.Bold || word->Data.Italic);
    EXPECT_EQ(word->Data.Capitalization, 0);

    // Nothing for a word or style that does not exist.
    const int bad[][3] = {{-1, 2, 1}, {0, 9, 1}, {0, 2, 9}, {0, 2, -1}};
    for (const auto& c : bad)
        doc.ApplyParStyle(c[0], c[1], c[2], -1, false);
    EXPECT_EQ(Numbers(doc), "0/-1 0/-1 0/-1 0/-1 0/-1 0/-1 1/-1 1/-1 1/-1");
}

TEST_F(DocumentTest, NormalizeParagraphsFollowsTheLastWord)
{
    TBWDocument& doc = Doc();
    AddPlainWords(9, {2, 5});   // the last paragraph has no end yet
    const int styles[] = {3, 1, 4, 0, 2, 40, 7, 7, 8};
    const int overrides[] = {-1, 0, 0, 5, -1, 0, -1, 1, 7};
    for (int i = 0; i < 9; ++i) {
        doc.Words.GetItem(i)->StoreParStyleIndex(styles[i]);
        doc.Words.GetItem(i)->Data.ParOverride = overrides[i];
    }
    doc.ParOverrides = {TBWParStyle(), TBWParStyle()};
    doc.ParOverrides[0].StyleName = "Shared";
    ClearMarks();

    doc.NormalizeParagraphs();
    // Paragraph 2's end shared record 0 with paragraph 1: it gets a copy;
    // its invalid style becomes 0. Record 7 names nothing: dropped.
    EXPECT_EQ(Numbers(doc), "4/0 4/0 4/0 0/2 0/2 0/2 8/-1 8/-1 8/-1");
    ASSERT_EQ(doc.GetParOverrideCount(), 3);
    EXPECT_EQ(doc.ParOverrides[2].StyleName, "Shared");
    EXPECT_TRUE(doc.Words.GetItem(8)->Data.EndParagraph);
    EXPECT_TRUE(doc.Words.GetItem(0)->Changed);
    EXPECT_FALSE(doc.Words.GetItem(2)->Changed);

    // A second run changes nothing.
    ClearMarks();
    doc.NormalizeParagraphs();
    EXPECT_EQ(doc.GetParOverrideCount(), 3);
    EXPECT_FALSE(doc.LayoutDirty);
}

TEST_F(DocumentTest, TheLastParagraphSharingARecordGetsACopy)
{
    TBWDocument& doc = Doc();
    AddPlainWords(4, {1});
    doc.ParOverrides = {TBWParStyle()};
    for (TBWWord* word : doc.Words)
        word->Data.ParOverride = 0;
    doc.NormalizeParagraphs();
    EXPECT_EQ(Numbers(doc), "0/0 0/0 0/1 0/1");
}

TEST_F(DocumentTest, AWordsOwnNumberNeverGivesItsParagraphAnotherParagraphsRecord)
{
    // Paragraph 2's first word still carries paragraph 1's number, as
    // words may between an edit and the next normalisation; its paragraph's
    // record is the one its end names.
    TBWDocument& doc = Doc();
    AddPlainWords(4, {1});
    doc.ParOverrides = {TBWParStyle()};
    doc.Words.GetItem(0)->Data.ParOverride = 0;
    doc.Words.GetItem(1)->Data.ParOverride = 0;
    doc.Words.GetItem(2)->Data.ParOverride = 0;
    doc.EnsureParOverride(2);
    EXPECT_EQ(Numbers(doc), "0/0 0/0 0/1 0/1");
    doc.GetWordParStylePtr(2)->ParagraphType = 2;
    EXPECT_EQ(doc.ParOverrides[0].ParagraphType, 0);
}
