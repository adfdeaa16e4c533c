#include <QFile>
#include <gtest/gtest.h>

#include "dictionary/patterns/ChinesePatterns.h"
#include "tests/dictionary/patterns/PatternFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

struct TRomMatch {
    bool Found = false;
    QString Simp, Trad, Mand, Cant;
};

TRomMatch MatchRom(const QString& text, const QString& before = {}, const QString& after = {},
                   bool simplified = true, int requiredCut = 0)
{
    TRomMatch m;
    m.Found = GetChinesePatterns()->MatchRomanizationPattern(text, before, after, simplified, m.Simp, m.Trad,
                                                             m.Mand, m.Cant, requiredCut);
    return m;
}

QString CustomCut(const QString& text, bool simplified = true)
{
    QString pattern;
    GetChinesePatterns()->FindCustomSegmentPattern(text, simplified, pattern);
    return pattern;
}

} // namespace

TEST(SplitByCutTest, CutsTextAndNeverLosesOrInventsCharacters)
{
    struct {
        const char16_t* Text;
        int Cut;
        const char16_t* Expected;
    } const cases[] = {
        {u"abc", 21, u"ab/c"},     {u"abc", 0, u"abc"},     {u"abc", -12, u"abc"},
        {u"a", 11, u"a"},          {u"", 11, u""},          {u"abcd", 13, u"a/bcd"},
        {u"abcd", 12, u"a/bc/d"},  // digits short of the text: the rest is one last word
        {u"ab", 111, u"a/b"},      // digits past the text are dropped
        {u"abc", 102, u"a/bc"},    // a 0 makes no word
        {u"*/x", 3, u"*/x"},
    };
    for (const auto& c : cases) {
        QString result = u"stale"_qs;
        SplitByCut(QString::fromUtf16(c.Text), c.Cut, result);
        EXPECT_EQ(result, QString::fromUtf16(c.Expected)) << c.Cut;
    }
}

TEST(CutFitsRequiredTest, ComparesDigitsAndStarRuns)
{
    struct {
        const char16_t* Pattern;
        int Cut;
        int Required;
        TIntegerArray Runs;
        bool Expected;
    } const cases[] = {
        {u"^^^", 21, 0, {}, true},          // no requirement
        {u"^^^", 21, 21, {}, true},
        {u"^^^", 21, 12, {}, false},
        {u"^^^", 21, 2, {}, false},         // required digits run out
        {u"^^^", 2, 21, {}, true},          // the row's digits used up first
        {u"*个", 11, 21, {2}, true},        // star run 2 = required 2
        {u"*个", 11, 111, {2}, true},       // star run 2 = required 1 + 1
        {u"*个", 11, 31, {2}, false},       // overshoots the run
        {u"*个", 11, 1, {2}, false},        // required digits end inside the run
        {u"*个", 11, 21, {}, false},        // no run to compare with
        {u"*个*", 111, 2111, {2, 2}, true},     // 2, 1, then 1 + 1
        {u"*个*", 111, 2112, {2, 2}, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CutFitsRequired(QString::fromUtf16(c.Pattern), c.Cut, c.Required, c.Runs), c.Expected)
            << QString::fromUtf16(c.Pattern).toStdString() << " " << c.Cut << " " << c.Required;
}

TEST(OtherScriptWordsTest, StarsCarryTheRunOnlyAfterExactlyOneRun)
{
    struct {
        const char16_t* Pattern;
        int Cut;
        TIntegerArray Runs;
        const char16_t* Expected;
    } const cases[] = {
        {u"*個", 11, {12}, u"*1/個"},             // the first digit of the run's length
        {u"*月*日", 1111, {2}, u"*2/月/*0/日"},   // later stars get "0"
        {u"*月*日", 1111, {2, 1}, u"*/月/*/日"},  // two runs: bare
        {u"*個", 11, {}, u"*/個"},                // the matched pattern had no star: bare
        {u"兩個", 11, {3}, u"兩/個"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(OtherScriptWords(QString::fromUtf16(c.Pattern), c.Cut, c.Runs), QString::fromUtf16(c.Expected));
}

TEST(ChinesePatternsTest, MissingFilesLeaveEveryQueryEmpty)
{
    TScopedPatterns patterns({}, {});
    TdmChinesePatterns* p = GetChinesePatterns();
    EXPECT_EQ(p->tblCustomSegments.RecordCount(), 0);
    EXPECT_EQ(p->tblRomPatterns.RecordCount(), 0);
    EXPECT_FALSE(p->MatchPatternContext(u"x"_qs, u"我们"_qs, u""_qs, 1, true));
    EXPECT_EQ(CustomCut(u"南京市长江大桥"_qs), QString());
    const TRomMatch m = MatchRom(u"三个"_qs);
    EXPECT_FALSE(m.Found);
}

TEST(ChinesePatternsTest, DamagedFileLeavesItsTableEmpty)
{
    TScopedPatterns patterns({{u"南京市长江"_qs, u"南京市長江"_qs, u"32"_qs}}, {});
    QFile file(SharedFolder + u"CustSgmt.bw2"_qs);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.resize(file.size() / 2);
    file.close();
    FreeChinesePatterns();
    EXPECT_EQ(CustomCut(u"南京市长江大桥"_qs), QString());
}

TEST(ChinesePatternsTest, PatternContextAsksOnlyTheFirstRowOfItsKey)
{
    TScopedPatterns patterns({}, {
        {u"^们"_qs, u"^們"_qs, u""_qs, u""_qs, u"*"_qs, u"*"_qs, u"11"_qs},
        {u"^^了"_qs, u"^^了"_qs, u""_qs, u""_qs, u"*"_qs, u""_qs, u"21"_qs},
        // Two rows of one simplified key; traditional 乙 sorts before 甲, so
        // the row that wants "，" before it is the first.
        {u"^^过"_qs, u"^^甲"_qs, u""_qs, u""_qs, u"*"_qs, u"*"_qs, u"21"_qs},
        {u"^^过"_qs, u"^^乙"_qs, u""_qs, u""_qs, u"，"_qs, u"*"_qs, u"21"_qs},
        // Four kept characters: a key kept as a string, not packed.
        {u"^来走过了"_qs, u"^來走過了"_qs, u""_qs, u""_qs, u"*"_qs, u"*"_qs, u"14"_qs},
    });
    TdmChinesePatterns* p = GetChinesePatterns();
    struct {
        const char16_t* Before;
        const char16_t* Candidate;
        const char16_t* After;
        int Keep;
        bool Simplified;
        bool Expected;
    } const cases[] = {
        {u"", u"我们", u"", 1, true, true},
        {u"", u"我們", u"。", 1, false, true},      // traditional key in its own index
        {u"", u"们", u"", 1, true, false},          // one character: never
        {u"", u"我们", u"", 2, true, false},        // key 我们 is not listed
        {u"", u"我们的", u"", 1, true, false},
        {u"", u"吃完了", u"", 1, true, true},       // empty after-pattern, empty after-text
        {u"", u"吃完了", u"吧", 1, true, false},    // ... but not a non-empty one
        {u"他", u"走过", u"", 1, true, false},      // key ^过 has no row
        {u"他", u"走过了", u"", 2, true, false},
        {u"他", u"来走过", u"", 1, true, false},    // first row wants "，" before: the second is never asked
        {u"，", u"来走过", u"", 1, true, true},
        {u"", u"他来走过了", u"", 4, true, true},
        {u"", u"他来走过了", u"", 4, true, true},   // asked again: the remembered row
        {u"", u"他来走过了", u"", 3, true, false},
        {u"", u"来走过了", u"", 4, true, false},    // nothing masked: another key
    };
    for (const auto& c : cases)
        EXPECT_EQ(p->MatchPatternContext(QString::fromUtf16(c.Before), QString::fromUtf16(c.Candidate),
                                         QString::fromUtf16(c.After), c.Keep, c.Simplified),
                  c.Expected)
            << QString::fromUtf16(c.Candidate).toStdString() << " " << c.Keep;
}

TEST(ChinesePatternsTest, CustomSegmentOfTheLongestListedPrefix)
{
    TScopedPatterns patterns({
        {u"南京市长江"_qs, u"南京市長江"_qs, u"32"_qs},
        {u"南京市长江大桥"_qs, u"南京市長江大橋"_qs, u"322"_qs},
        {u"一二三四五六七八九十"_qs, u"一二三四五六七八九十"_qs, u"55"_qs},
        {u"一二三"_qs, u"一二三"_qs, u"21"_qs},
    }, {});
    EXPECT_EQ(CustomCut(u"南京市长江大桥上"_qs), u"322"_qs);
    EXPECT_EQ(CustomCut(u"南京市長江大"_qs, false), u"32"_qs);
    EXPECT_EQ(CustomCut(u"南京市长江大桥"_qs, false), QString());   // simplified text, traditional column
    // Twelve characters: prefixes of at most ten, longest first.
    EXPECT_EQ(CustomCut(u"一二三四五六七八九十百千"_qs), u"55"_qs);
    EXPECT_EQ(CustomCut(u"一二三四"_qs), u"21"_qs);
    EXPECT_EQ(CustomCut(u""_qs), QString());
}

class RomanizationPatternTest : public ::testing::Test {
protected:
    TScopedPatterns patterns{{}, {
        {u"三个"_qs, u"三個"_qs, u"san1/ge4"_qs, u"saam1/go3"_qs, u"*"_qs, u"*"_qs, u"11"_qs},
        {u"*个"_qs, u"*個"_qs, u"*/ge4"_qs, u"*/go3"_qs, u"*"_qs, u"*"_qs, u"11"_qs},
        {u"^^^^^"_qs, u"^^^^^"_qs, u"five"_qs, u""_qs, u"*"_qs, u"*"_qs, u"5"_qs},
        {u"第#"_qs, u"第#"_qs, u"di4 *"_qs, u"dai6 *"_qs, u"*"_qs, u"*"_qs, u"2"_qs},
        {u"第#名"_qs, u"第#名"_qs, u"di4 */ming2"_qs, u""_qs, u"*"_qs, u"。"_qs, u"21"_qs},
        {u"#年"_qs, u"#年"_qs, u"*/nian2"_qs, u"*/nin4"_qs, u"在"_qs, u"*"_qs, u"11"_qs},
        {u"*月*日"_qs, u"*月*日"_qs, u"*/yue4/*/ri4"_qs, u""_qs, u"*"_qs, u"*"_qs, u"1111"_qs},
    }};
};

TEST_F(RomanizationPatternTest, OwnLeadCharacterBeatsLongerWildcardMatches)
{
    // 三个 (2 characters) wins over ^^^^^ (5) because it starts with the
    // text's own first character.
    const TRomMatch m = MatchRom(u"三个苹果呢"_qs);
    EXPECT_TRUE(m.Found);
    EXPECT_EQ(m.Simp, u"三/个"_qs);
    EXPECT_EQ(m.Trad, u"三/個"_qs);
    EXPECT_EQ(m.Mand, u"san1/ge4"_qs);
    EXPECT_EQ(m.Cant, u"saam1/go3"_qs);
}

TEST_F(RomanizationPatternTest, LongestMatchWithinALeadAndStarDigitsForTheOtherScript)
{
    // '*'-led rows: *个 matches 十二个 (3), *月*日 does not; '^' (which
    // would match five) is not tried once '*' answered.
    TRomMatch m = MatchRom(u"十二个人们来了"_qs);
    EXPECT_TRUE(m.Found);
    EXPECT_EQ(m.Simp, u"十二/个"_qs);
    EXPECT_EQ(m.Trad, u"*2/個"_qs);
    EXPECT_EQ(m.Mand, u"*/ge4"_qs);

    // Two star runs: the other script's stars stay bare.
    m = MatchRom(u"十二月三日"_qs);
    EXPECT_EQ(m.Simp, u"十二/月/三/日"_qs);
    EXPECT_EQ(m.Trad, u"*/月/*/日"_qs);
}

TEST_F(RomanizationPatternTest, ContextsAndAfterTextOnlyAtTheEnd)
{
    // 第#名 wants "。" after it: only when the match reaches the end of Text.
    TRomMatch m = MatchRom(u"第三名"_qs, {}, u"。"_qs);
    EXPECT_EQ(m.Simp, u"第三/名"_qs);
    m = MatchRom(u"第三名"_qs, {}, u"，"_qs);
    EXPECT_EQ(m.Simp, u"第三"_qs);
    m = MatchRom(u"第三名次"_qs, {}, u"。"_qs);   // ends before the end: empty after-text
    EXPECT_EQ(m.Simp, u"第三"_qs);
    EXPECT_EQ(m.Mand, u"di4 *"_qs);

    // '^' comes before '#': ^^^^^ answers for five characters, so #年 (which
    // wants 在 before the text) is asked only for a shorter text.
    m = MatchRom(u"三年级学生"_qs, u"在"_qs);
    EXPECT_EQ(m.Mand, u"five"_qs);
    m = MatchRom(u"三年级"_qs, u"在"_qs);
    EXPECT_EQ(m.Simp, u"三/年"_qs);
    EXPECT_EQ(m.Cant, u"*/nin4"_qs);
    EXPECT_FALSE(MatchRom(u"三年级"_qs, u"从"_qs).Found);
}

TEST_F(RomanizationPatternTest, RequiredCutChoosesAmongRows)
{
    TRomMatch m = MatchRom(u"十二个"_qs, {}, {}, true, 21);
    EXPECT_EQ(m.Simp, u"十二/个"_qs);
    m = MatchRom(u"十二个"_qs, {}, {}, true, 111);
    EXPECT_EQ(m.Simp, u"十二/个"_qs);
    // A cut the '*' row cannot give leaves the '^' lead, which needs 5.
    m = MatchRom(u"十二个"_qs, {}, {}, true, 12);
    EXPECT_FALSE(m.Found);
    EXPECT_EQ(m.Simp, QString());
}

TEST_F(RomanizationPatternTest, TraditionalSearchAndOutputsOnFailure)
{
    TRomMatch m = MatchRom(u"兩個人"_qs, {}, {}, false);
    EXPECT_EQ(m.Trad, u"兩/個"_qs);
    EXPECT_EQ(m.Simp, u"*1/个"_qs);

    QString simp = u"old"_qs, trad = u"old"_qs, mand = u"old"_qs, cant = u"old"_qs;
    TdmChinesePatterns* p = GetChinesePatterns();
    EXPECT_FALSE(p->MatchRomanizationPattern(QString(), {}, {}, true, simp, trad, mand, cant, 0));
    EXPECT_EQ(simp, u"old"_qs);   // empty text: untouched
    EXPECT_FALSE(p->MatchRomanizationPattern(u"人"_qs, {}, {}, true, simp, trad, mand, cant, 0));
    EXPECT_EQ(simp, QString());   // no match: cleared
    EXPECT_EQ(mand, QString());
}
