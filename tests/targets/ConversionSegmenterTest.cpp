// The conversion segmenter over a whole run and its steps one at a time.
#include "tests/targets/ConversionFixture.h"

TEST_F(ConversionTest, SegmentedSourceIsLeftAloneAndALoneCharacterIsOneRecord)
{
    TBWDocFormat segmented = Format(1);
    segmented.Segmented = 1;
    Records.Words[2].Items[wiSimplified].Text = QStringLiteral("kept");
    EXPECT_EQ(App.SegmentForConversion(Records.Words.data(), 2, true, false, Format(2), segmented, {}, {},
                                       u"银"_qs),
              2);
    EXPECT_EQ(Records.Words[2].Items[wiSimplified].Text, u"kept"_qs);

    // 银 is no headword: one record from the character tables, after the
    // records already there.
    EXPECT_EQ(App.SegmentForConversion(Records.Words.data(), 2, true, false, Format(2), Format(1), {}, {}, u"银"_qs),
              3);
    EXPECT_EQ(Records.Words[2].Items[wiSimplified].Text, u"银"_qs);
    EXPECT_EQ(Records.Words[2].Items[wiTraditional].Text, u"銀"_qs);
}

// The longest first word that leaves the best cover for the word after it;
// among pairs of one cover, the pair whose rarer word ranks best.
TEST_F(ConversionTest, LookAheadPairsAndTheirRating)
{
    const auto word = [](const char16_t* chars, qint32 rank) {
        return TRankedWord{{QString::fromUtf16(chars), QString::fromUtf16(chars), "x", "x", {Def("d")}}, rank};
    };
    // 甲乙丙丁 stands for ABCD.
    struct {
        const char* Name;
        std::initializer_list<TRankedWord> Words;
        const char16_t* Text;
        const char* Division;
    } const cases[] = {
        {"ABC+D covers four, AB alone two, however well AB ranks",
         {word(u"甲乙", 1), word(u"甲乙丙", 5), word(u"丁", 5)}, u"甲乙丙丁", "甲乙丙|丁"},
        {"AB+CD against ABC+D: ABC+D's rarer word ranks better",
         {word(u"甲乙丙", 1), word(u"丁", 7), word(u"甲乙", 2), word(u"丙丁", 8)}, u"甲乙丙丁", "甲乙丙|丁"},
        {"AB+CD against ABC+D: AB+CD's rarer word ranks better",
         {word(u"甲乙丙", 3), word(u"丁", 9), word(u"甲乙", 2), word(u"丙丁", 9)}, u"甲乙丙丁", "甲乙|丙丁"},
        {"equal ratings: the shorter first word",
         {word(u"甲乙丙", 2), word(u"丁", 5), word(u"甲乙", 2), word(u"丙丁", 6)}, u"甲乙丙丁", "甲乙|丙丁"},
        {"no rank at all: the first candidate",
         {word(u"甲乙丙", 0), word(u"丁", 0), word(u"甲乙", 0), word(u"丙丁", 0)}, u"甲乙丙丁", "甲乙丙|丁"},
        {"only one pair ranked: that pair",
         {word(u"甲乙丙", 0), word(u"丁", 0), word(u"甲乙", 4), word(u"丙丁", 6)}, u"甲乙丙丁", "甲乙|丙丁"},
        {"a first word covering the cover alone wins at once",
         {word(u"甲乙丙", 9), word(u"甲乙", 1), word(u"丙", 1)}, u"甲乙丙", "甲乙丙"},
        {"a shorter cover than the text", {word(u"甲乙", 1), word(u"乙丙", 1)}, u"甲乙丙", "甲乙|丙"},
    };
    for (const auto& c : cases) {
        UseWords(c.Words);
        EXPECT_EQ(Segment(QString::fromUtf16(c.Text)), QString::fromUtf8(c.Division)) << c.Name;
    }
}

// A single marker pattern word (stem and suffix) is taken only in strict
// mode, and only when its stem is a headword; the suffix joins the stem's
// entry with its own reading and definition.
TEST_F(ConversionTest, MarkerPatternsInStrictAndNonStrictMode)
{
    UsePatterns({}, {{u"^^们"_qs, u"^^們"_qs, "* * men5", "* * mun4", "*", "*", "3"}});
    const TBWDocFormat target = Format(2, rsPinyinDigits, 1);
    struct {
        bool Strict;
        const char16_t* Text;
        const char* Division;
    } const cases[] = {
        {true, u"朋友们", "朋友们"},
        {false, u"朋友们", "朋友|们"},
        {true, u"天朋们", "天|朋|们"},   // 天朋 is no headword
    };
    for (const auto& c : cases)
        EXPECT_EQ(Segment(QString::fromUtf16(c.Text), true, c.Strict, target), QString::fromUtf8(c.Division))
            << c.Strict << " " << c.Division;

    ASSERT_EQ(Segment(u"朋友们"_qs, true, true, target), u"朋友们"_qs);
    const TWordInfo& merged = Records.Words[0];
    EXPECT_EQ(merged.Items[wiTraditional].Text, u"朋友們"_qs);
    EXPECT_EQ(merged.Items[wiMandarin].Text, u"peng2-you5-men5"_qs);
    EXPECT_EQ(merged.Items[wiDefinition].Text, u"friend +[plural marker]"_qs);
}

// What MergePatternSuffix makes of a marker pattern's stretch, and what it
// leaves of the text.
TEST_F(ConversionTest, MergePatternSuffixFallsBackStepByStep)
{
    struct {
        const char* Name;
        const char16_t* Text;
        const char16_t* Prefix;
        const char* Division;
        const char16_t* Left;
    } const cases[] = {
        {"a headword covering the stretch", u"我们", u"^", "我们", u""},
        {"two headwords dividing it otherwise", u"老师们", u"^^", "老|师们", u""},
        {"the stem with the suffix", u"朋友们了", u"^^", "朋友们", u"了"},
        {"else exactly one character", u"天朋们了", u"^^", "天", u"朋们了"},
    };
    for (const auto& c : cases) {
        TConversionSegmenter segmenter(Records.Words.data(), 0, Format(1, rsPinyinDigits, 1), Format(1), {}, {});
        segmenter.Text = QString::fromUtf16(c.Text);
        EXPECT_TRUE(segmenter.MergePatternSuffix({}, u"men5"_qs, u"们"_qs, QString::fromUtf16(c.Prefix))) << c.Name;
        EXPECT_EQ(Records.Division(0, segmenter.Count), QString::fromUtf8(c.Division)) << c.Name;
        EXPECT_EQ(segmenter.Text, QString::fromUtf16(c.Left)) << c.Name;
    }
}

// In strict mode a length of a custom segment that is no headword is passed
// over, and the next length starts at the same character.
TEST_F(ConversionTest, StrictCustomSegmentsKeepHeadwordsOnly)
{
    UsePatterns({{u"长江人"_qs, u"長江人"_qs, "31"}}, {});
    EXPECT_EQ(Segment(u"长江人"_qs, true), u"长|江|人"_qs);
    EXPECT_EQ(Segment(u"长江人"_qs, false), u"长江人"_qs);
}

// Every step stops at the last record, and the run ends with the records
// made; none is written beyond.
TEST_F(ConversionTest, RecordsStopAtTheLast)
{
    UsePatterns({{u"长江长江"_qs, u"長江長江"_qs, "22"}},
                {{u"一个人"_qs, u"一個人"_qs, "yi1/ge4/ren2", "jat1/go3/jan4", "*", "*", "111"}});
    struct {
        const char* Name;
        int Start;
        const char16_t* Text;
        int Count;
        const char* Last;
    } const cases[] = {
        {"single characters", 98, u"天天天天天", 100, "天"},
        {"custom segments", 99, u"长江长江", 100, "长江"},
        {"pattern words", 99, u"一个人", 100, "一"},
        {"full already", 100, u"天", 100, ""},
        {"more than full", 150, u"天", 150, ""},
    };
    for (const auto& c : cases) {
        TConversionRecords records;
        const int count = App.SegmentForConversion(records.Words.data(), c.Start, false, true,
                                                   Format(1, rsPinyinDigits, 1), Format(1), {}, {},
                                                   QString::fromUtf16(c.Text));
        EXPECT_EQ(count, c.Count) << c.Name;
        EXPECT_TRUE(records.BeyondUntouched()) << c.Name;
        EXPECT_EQ(records.Words[MaxConversionWords - 1].Items[wiSimplified].Text, QString::fromUtf8(c.Last))
            << c.Name;
    }
}

// A pattern entry that would take no character fails and the other steps
// divide the text; one whose only word is segmented again on its own does
// not match itself there again.
TEST_F(ConversionTest, PatternsThatTakeNothingEnd)
{
    struct {
        const char* Name;
        QStringList Row;
        const char16_t* Text;
        const char* Division;
    } const cases[] = {
        {"an empty other-script word", {u"天天"_qs, "/", "x", "y", "*", "*", "2"}, u"天天", "天|天"},
        {"a run wildcard over the whole match", {"*", "*", "*", "*", "*", "*", "1"}, u"一个人", "一|个|人"},
    };
    for (const auto& c : cases) {
        UsePatterns({}, {c.Row});
        EXPECT_EQ(Segment(QString::fromUtf16(c.Text), false, true), QString::fromUtf8(c.Division)) << c.Name;
    }
}

// A pattern's words get the pattern's target characters and readings and
// the definition of the entry with that reading, looked up by the word's
// own source characters: a target in either script finds it.
TEST_F(ConversionTest, PatternWordsInEitherScript)
{
    UsePatterns({}, {{u"一个"_qs, u"一個"_qs, "yi2/ge4", "jat1/go3", "*", "*", "11"}});
    struct {
        quint8 Source;
        quint8 Target;
        const char16_t* Text;
        const char16_t* Shown;   // the target's characters of the second word
    } const cases[] = {
        {1, 1, u"一个", u"个"},
        {1, 2, u"一个", u"個"},
        {2, 2, u"一個", u"個"},
        {2, 1, u"一個", u"个"},
    };
    for (const auto& c : cases) {
        const TBWDocFormat target = Format(c.Target, rsPinyinDigits, 1);
        ASSERT_EQ(Segment(QString::fromUtf16(c.Text), true, false, target, Format(c.Source)).size(), 3)
            << int(c.Source) << int(c.Target);
        const TWordInfo& second = Records.Words[1];
        const int shown = c.Target == 2 ? wiTraditional : wiSimplified;
        EXPECT_EQ(second.Items[shown].Text, QString::fromUtf16(c.Shown)) << int(c.Source) << int(c.Target);
        EXPECT_EQ(second.Items[wiMandarin].Text, u"ge4"_qs);
        EXPECT_EQ(second.Items[wiDefinition].Text, u"measure word"_qs) << int(c.Source) << int(c.Target);
        // The pattern's reading of 一 is no entry's: no definition for it.
        EXPECT_EQ(Records.Words[0].Items[wiMandarin].Text, u"yi2"_qs);
        EXPECT_EQ(Records.Words[0].Items[wiDefinition].Text, QString());
    }
}

TEST(ConversionSteps, SplitPatternWord)
{
    struct {
        const char* Word;
        bool Splits;
        const char* Prefix;
        const char* Suffix;
    } const cases[] = {
        {"^^们", true, "^^", "们"}, {"#^个月", true, "#^", "个月"}, {"^", false, "", ""},
        {"们", false, "", ""},      {"^们^", false, "", ""},     {"", false, "", ""},
    };
    for (const auto& c : cases) {
        QString prefix, suffix;
        EXPECT_EQ(TConversionSegmenter::SplitPatternWord(QString::fromUtf8(c.Word), prefix, suffix), c.Splits)
            << c.Word;
        EXPECT_EQ(prefix, QString::fromUtf8(c.Prefix)) << c.Word;
        EXPECT_EQ(suffix, QString::fromUtf8(c.Suffix)) << c.Word;
    }
}
