// Words read back from annotation fields, divided again by the patterns
// that agree with the division the fields have.
#include "tests/targets/ConversionFixture.h"

// Each case puts its words in the simplified items only, so the traditional texts and readings
// compared afterwards were written by the call.
TEST_F(ConversionTest, FieldWordsFollowPatternsThatAgreeWithTheirDivision)
{
    // The last column is the cut: "11" divides 一个 into two words of one character, which agrees
    // with the fields 一 and 个 but not with one field 一个. "3" keeps three characters together as
    // one word.
    UsePatterns({}, {{u"一个"_qs, u"一個"_qs, "yi2/ge4", "jat1/go3", "*", "*", "11"},
                     {u"^^们"_qs, u"^^們"_qs, "* * men5", "* * mun4", "*", "*", "3"}});
    const TBWDocFormat target = Format(2, rsPinyinDigits, 1);
    const TBWDocFormat source = Format(1, rsPinyinMarks, 0);
    struct {
        const char* Name;
        QStringList Words;
        bool Strict;
        bool Settled;
        int NextWord;
        const char* Traditional;   // of the words, '|' between
        const char* Readings;
    } const cases[] = {
        {"the pattern's words, the third left", {u"一"_qs, u"个"_qs, u"人"_qs}, false, false, 3, "一|個|", "yi2|ge4|"},
        {"all words settled", {u"一"_qs, u"个"_qs}, false, true, 3, "一|個", "yi2|ge4"},
        {"another division", {u"一个"_qs, u"人"_qs}, false, false, 1, "|", "|"},
        {"strict takes marker words only", {u"一"_qs, u"个"_qs}, true, false, 1, "|", "|"},
        {"a marker word: its stem's entry with the suffix", {u"朋友们"_qs}, true, true, 1, "朋友們",
         "peng2-you5-men5"},
    };
    for (const auto& c : cases) {
        TConversionRecords records;
        const int count = int(c.Words.size());
        for (int k = 0; k < count; ++k)
            records.Words[k].Items[wiSimplified].Text = c.Words[k];
        // Counts from 1 and is moved past the words settled: to 3 after 一 and 个, whether or not 人
        // follows. It stays at 1 when nothing agrees, but also for the settled marker word, so a
        // caller needs the returned flag as well.
        int i = 1;
        EXPECT_EQ(App.ResegmentFieldWords(records.Words.data(), i, c.Strict, target, source, {}, {}, count),
                  c.Settled)
            << c.Name;
        EXPECT_EQ(i, c.NextWord) << c.Name;
        EXPECT_EQ(records.Division(0, count, wiTraditional), QString::fromUtf8(c.Traditional)) << c.Name;
        // The dictionary reads 一 as yi1, so yi2 here shows that the pattern's reading was taken.
        EXPECT_EQ(records.Division(0, count, wiMandarin), QString::fromUtf8(c.Readings)) << c.Name;
    }
}

TEST_F(ConversionTest, FieldWordsRefuseBadIndexes)
{
    UsePatterns({}, {{u"一个"_qs, u"一個"_qs, "yi2/ge4", "jat1/go3", "*", "*", "11"}});
    TConversionRecords records;
    records.Words[0].Items[wiSimplified].Text = u"一"_qs;
    records.Words[1].Items[wiSimplified].Text = u"个"_qs;
    // Start 0 lies before the first word and 3 beyond a count of 2; a count of 101 is refused
    // although its start is good.
    for (const auto& [start, count] : {std::pair{0, 2}, {3, 2}, {1, 101}}) {
        int i = start;
        EXPECT_FALSE(App.ResegmentFieldWords(records.Words.data(), i, false, Format(2, rsPinyinDigits, 1),
                                             Format(1), {}, {}, count));
        EXPECT_EQ(i, start);
    }
    // The two words would agree with the pattern, so an empty text shows that the refusal came
    // before any writing.
    EXPECT_EQ(records.Words[1].Items[wiTraditional].Text, QString());
}
