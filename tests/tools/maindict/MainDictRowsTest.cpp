// The pieces of bw-maindict: jieba's counts, the segmentation bands, the
// Cantonese reading of a word with the Pinyin's capitals and separators,
// the merge rows, and the classes of rejected rows.
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/tools/maindict/SampleCharDataTest.h"
#include "tools/maindict/MergeRows.h"
#include "tools/maindict/RejectedRows.h"
#include "tools/maindict/SegmentationBands.h"

using namespace Qt::StringLiterals;

namespace {

using MainDictRows = SampleCharDataTest;

} // namespace

TEST(MainDictBands, SegFrequencyCodes)
{
    // 25,599 counted in all.
    const TWordCounts jieba{{u"的"_s, 5000}, {u"性"_s, 3000}, {u"能"_s, 4000}, {u"性能"_s, 1000},
                            {u"性格"_s, 2500}, {u"个性"_s, 1000}, {u"很"_s, 2000}, {u"好"_s, 3000},
                            {u"的性"_s, 1}, {u"丹"_s, 49}, {u"丸"_s, 50}, {u"乒"_s, 999},
                            {u"乓"_s, 1000}, {u"乎"_s, 1000}, {u"在乎"_s, 1000}};
    const TCharUses uses = CountCharUses(jieba);
    EXPECT_EQ(uses.Total, 25599);
    const struct {
        QString Word;
        int Code;
    } cases[] = {
        {u"性能"_s, 3},   // counted twice as often as 性 and 能 would meet by chance
        {u"的性"_s, 2},   // far less often than chance: the characters are apart
        {u"能性"_s, 2},   // not counted
        {u"个性"_s, 3},   // 个 is never counted alone
        {u"的"_s, 3},     // mostly alone
        {u"能"_s, 3},
        {u"性"_s, 0},     // frequent, but mostly inside words
        {u"乎"_s, 3},     // alone as often as in words
        {u"乓"_s, 3},     // the least count of a word of its own
        {u"乒"_s, 0},
        {u"丸"_s, 0},     // the least count that is not rare
        {u"丹"_s, 2},
        {u"人"_s, 2},     // not counted
    };
    for (const auto& c : cases)
        EXPECT_EQ(SegFrequencyCode(c.Word, jieba.value(c.Word, 0), uses), c.Code) << c.Word.toStdString();
}

TEST(MainDictBands, WordCountsAndFileOrder)
{
    const TWordCounts counts = ReadWordCounts(u"的 318825 uj\nAT&T 3 nz\n银行 7684\nbad\n"_s);
    EXPECT_EQ(counts.value(u"的"_s), 318825);
    EXPECT_EQ(counts.value(u"AT&T"_s), 3);
    EXPECT_EQ(counts.value(u"银行"_s), 7684);
    EXPECT_EQ(counts.size(), 3);
    const TFileOrder order = ReadCedictOrder(u"# c\n中 中 [zhong1] /a/\n後 后 [hou4] /b/\n中 中 [zhong4] /c/\n"_s);
    EXPECT_EQ(order.value(u"中\t中"_s), 0);   // the first line of the pair
    EXPECT_EQ(order.value(u"後\t后"_s), 1);
}

TEST_F(MainDictRows, CantoneseOfWord)
{
    const struct {
        QStringList Jyutping;
        QString Pinyin;
        int Characters;
        QString Expected;
    } cases[] = {
        {{u"hang4"_s, u"jan4"_s}, u"xing2 ren2"_s, 2, u"hang4 yan4"_s},
        {{u"zung1"_s}, u"Zhong1"_s, 1, u"Jung1"_s},                  // the Pinyin's capital
        {{u"hang4"_s, u"jan4"_s}, u"Xing2-ren2"_s, 2, u"Hang4-yan4"_s},   // and its separator
        {{u"hang4"_s}, u"xing2 ren2"_s, 2, u""_s},                   // not one syllable per character
        {{u"gwu2"_s}, u"gu3"_s, 1, u""_s},                           // no Yale syllable
    };
    for (const auto& c : cases)
        EXPECT_EQ(CantoneseOfWord(c.Jyutping, c.Pinyin, c.Characters), c.Expected) << c.Pinyin.toStdString();
}

TEST_F(MainDictRows, MergeRowsRankByCountThenFileOrder)
{
    TDictionary* dict = GetDictionary();
    AddWords(*dict, {
        {u"行"_s, u"行"_s, u"xing2"_s, u"hang4"_s, {Def(u"to walk"_s)}},
        {u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s, {Def(u"within"_s)}},
        {u"行人"_s, u"行人"_s, u"xing2 ren2"_s, u"hang4 yan4"_s, {Def(u"pedestrian"_s)}},
        {u"银行"_s, u"銀行"_s, u"yin2 hang2"_s, u"ngan4 hong4"_s, {Def(u"bank"_s)}},
    });
    const TCantoneseWords cantonese{{u"行"_s, {u"haang4"_s}}};
    const TWordCounts jieba{{u"中"_s, 20000}, {u"行人"_s, 2000}, {u"银行"_s, 2000}};
    const TFileOrder order{{u"銀行\t银行"_s, 1}, {u"行人\t行人"_s, 5}};
    TMergeRowsReport report;
    const QList<TCedictEntry> cedict{{u"行"_s, u"行"_s, {u"xing2"_s}}, {u"中"_s, u"中"_s, {u"zhong1"_s}},
                                     {u"行人"_s, u"行人"_s, {u"xing2"_s, u"ren2"_s}},
                                     {u"銀行"_s, u"银行"_s, {u"yin2"_s, u"hang2"_s}}};
    const TCantoneseBySense senses(cantonese, {}, cedict, {});
    const QStringList rows = BuildMergeRows(*dict, senses, jieba, order, TPinluCounts(), TCharFrequencies(), report);
    ASSERT_EQ(rows.size(), 5);
    EXPECT_EQ(rows[0], u"Traditional\tSimplified\tMandarin_0\t+Cantonese_0\tRank\tFrequency\tSeg_Frequency"_s);
    EXPECT_EQ(rows[1], u"行\t行\txing2\thaang4\t4\t0\t2"_s);   // not counted: last, a rare single character
    EXPECT_EQ(rows[2], u"中\t中\tzhong1\t\t1\t20000\t3"_s);      // no reading in the source: left to the entry
    EXPECT_EQ(rows[3], u"行人\t行人\txing2 ren2\t\t3\t2000\t3"_s);   // a tie: CC-CEDICT's order decides
    EXPECT_EQ(rows[4], u"銀行\t银行\tyin2 hang2\t\t2\t2000\t3"_s);
    EXPECT_EQ(report.SegFrequencyCounts, (QList<int>{0, 0, 1, 3, 0}));
}

TEST_F(MainDictRows, RejectedRowClasses)
{
    const struct {
        QString Row;
        TRowRejection Rejection;
    } cases[] = {
        {u"𠀀 𠀀 [x1] /a/"_s, rrOutsideBmp},
        {u"一二三四五六七八九十一 一二三四五六七八九十一 [x] /a/"_s, rrParse},
        {u"A A [A] /slang/"_s, rrNoChineseChar},
        {u"中中 中 [zhong1 zhong1] /a/"_s, rrLength},
        {u"中 中 [qqq1] /a/"_s, rrUnknownSyllable},
        {u"們 們 [men5] /a/"_s, rrScriptMismatch},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ClassifyRow(c.Row, ParseCedictRow, TDictTextColumns()), c.Rejection) << c.Row.toStdString();
}
