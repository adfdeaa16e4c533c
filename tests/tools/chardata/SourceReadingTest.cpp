/*
 * Hands each source reader a few lines of text and checks the records it returns. No files are
 * opened: good lines stand among comments and broken ones, so the tests pin what a reader keeps as
 * well as what it passes over. The tests share no state.
 */
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"
#include "tools/chardata/CantoneseSource.h"
#include "tools/chardata/CedictSource.h"
#include "tools/chardata/JiebaSource.h"
#include "tools/chardata/RadicalSource.h"
#include "tools/chardata/UnihanSource.h"

TEST(UnihanSource, ReadsTheUsedPropertiesOnly)
{
    TUnihan unihan;
    // The first two lines end in CRLF and the rest in LF; both must parse, with no carriage return
    // left on the last value.
    ReadUnihanText(QString::fromUtf8("# comment\r\n"
                                     "U+884C\tkHanyuPinlu\txíng(2943) háng(218) héng(5000)\r\n"
                                     "U+884C\tkXHC1983\t0442.080:háng 0443.050,0443.060:hàng 1290.030:xíng\n"
                                     "U+884C\tkHanyuPinyin\t20811.060:háng,xìng\n"
                                     "U+884C\tkDefinition\tgo; walk\n"
                                     "U+5E72\tkTraditionalVariant\tU+4E7E U+5E72 U+2A6D6<kFenn\n"
                                     "U+5E72\tkRSUnicode\t51.0 51.1\n"
                                     "U+5E72\tkTotalStrokes\t3 4\n"
                                     "U+5E72\tkFrequency\t4\n"
                                     "bad line\n"),
                   unihan);
    // The comment and the line without tabs add no character.
    ASSERT_EQ(unihan.size(), 2);
    const TUnihanChar xing = unihan.value(0x884C);
    // The bracketed counts 5000, 2943 and 218 set this order, not the order in the text.
    EXPECT_EQ(xing.HanyuPinlu, QString::fromUtf8("héng xíng háng").split(' '));   // most frequent first
    // The location numbers before each colon fall away, and here the order of the text stays.
    EXPECT_EQ(xing.XHC1983, QString::fromUtf8("háng hàng xíng").split(' '));
    EXPECT_EQ(xing.HanyuPinyin, QString::fromUtf8("háng xìng").split(' '));
    EXPECT_FALSE(xing.HasTraditionalVariant);
    const TUnihanChar gan = unihan.value(0x5E72);
    EXPECT_TRUE(gan.HasTraditionalVariant);
    // A character may be its own variant, and the source tag after < is cut off.
    EXPECT_EQ(gan.TraditionalVariants, (QList<char32_t>{0x4E7E, 0x5E72, 0x2A6D6}));
    // Where a property has several values the first one counts, here and for the strokes below.
    EXPECT_EQ(gan.RSUnicode, "51.0");
    EXPECT_EQ(gan.TotalStrokes, 3);
    EXPECT_EQ(gan.Frequency, 4);
}

TEST(OtherSources, RadicalListKeepsNumberAndApostrophe)
{
    const QList<TRadicalSource> radicals = ReadRadicalsText("# c\n120; 2F77; 7CF8\n120'; 2EB0; 7E9F\nx; y\n");
    ASSERT_EQ(radicals.size(), 2);
    EXPECT_EQ(radicals[1].Number, 120);
    EXPECT_TRUE(radicals[1].Simplified);
    EXPECT_FALSE(radicals[0].Simplified);
    EXPECT_EQ(radicals[1].Ideograph, 0x7E9Fu);
}

TEST(OtherSources, CedictLinesSplitIntoWordsAndSyllables)
{
    const QList<TCedictEntry> entries = ReadCedictText(
        QString::fromUtf8("# CC-CEDICT\n中國 中国 [Zhong1 guo2] /China/\nno brackets here\n女 女 [nu:3] /woman/\n"));
    ASSERT_EQ(entries.size(), 2);
    EXPECT_EQ(entries[0].Traditional, QString::fromUtf8("中國"));
    EXPECT_EQ(entries[0].Simplified, QString::fromUtf8("中国"));
    EXPECT_EQ(entries[0].Pinyin, QStringList({"Zhong1", "guo2"}));
    EXPECT_EQ(entries[1].Pinyin, QStringList({"nu:3"}));
}

TEST(OtherSources, CantoneseFilesAndJiebaCounts)
{
    const TCantoneseWords words = ReadCantoneseWordsText(QString::fromUtf8("銀行\tngan4 hong4\n"));
    EXPECT_EQ(words.value(QString::fromUtf8("銀行")), QStringList({"ngan4", "hong4"}));
    const TCantoneseCandidates chars = ReadCantoneseCharsText(QString::fromUtf8("行\thaang4 hang4\n銀行\tx1\n"));
    // The 銀行 line is dropped, since this table is keyed by a single character.
    EXPECT_EQ(chars.size(), 1);
    EXPECT_EQ(chars.value(0x884C), QStringList({"haang4", "hang4"}));
    // Each character counts every word it occurs in.
    const TCharCounts counts = ReadJiebaText(QString::fromUtf8("逅 10 n\n邂逅 5 v\nbad\n"));
    // 10 from the word 逅 itself plus 5 from 邂逅.
    EXPECT_EQ(counts.value(0x9005), 15);
    EXPECT_EQ(counts.value(0x9082), 5);
}
