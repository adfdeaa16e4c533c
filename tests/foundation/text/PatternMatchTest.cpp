/*
 * Checks a wildcard matcher whose match may end before the text does and which reports how many
 * characters each '*' took. The main table states results by hand, and a slow reference matcher
 * then recomputes them for random texts and patterns, so the two have to agree on flag, length and
 * runs alike. RunMatchPattern carries nearly all of these calls and bundles the outputs into one
 * comparable value. ExpandPattern is tested as the way back, laying matched text into a pattern
 * with the run lengths that a match reports. The number character tests pin down what '#' accepts.
 */
#include <gtest/gtest.h>

#include <random>

#include "foundation/text/NumberChars.h"
#include "foundation/text/PatternMatch.h"
#include "tests/foundation/MatcherTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

struct TPatternResult
{
    bool Matched = false;
    int MatchedLength = 0;
    TIntegerArray Runs;

    // All three members take part, so a failed match has to reset the length to 0 and empty the
    // runs to equal a default result.
    bool operator==(const TPatternResult&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TPatternResult& r)
{
    out << (r.Matched ? "match " : "no match ") << r.MatchedLength << " [";
    for (int run : r.Runs)
        out << run << ' ';
    return out << ']';
}

TPatternResult RunMatchPattern(const QString& text, const QString& pattern)
{
    TPatternResult result;
    // The outputs start with values that no case expects. If MatchPattern left one of them
    // untouched, -99 or {42} would show up in the comparison.
    result.MatchedLength = -99;
    result.Runs = {42};
    result.Matched = MatchPattern(text, pattern, result.MatchedLength, result.Runs);
    return result;
}

TEST(MatchPattern, Cases)
{
    // Two rules decide most rows. First, each '*' is tried as exactly one character, which is how
    // "三十个" fits "#*个" with {1}. If that fails, run lengths are searched: in "三十五个" the 五 stands
    // where 个 is wanted, two fixed characters leave 4 - 2 = 2 for the run, and the result is {2}.
    const struct
    {
        QString Text;
        QString Pattern;
        TPatternResult Expected;
    } cases[] = {
        {u"3个人"_s, u"#个"_s, {true, 2, {}}},
        {u"三十个"_s, u"#*个"_s, {true, 3, {1}}},          // one character per '*'
        {u"三十五个"_s, u"#*个"_s, {true, 4, {2}}},
        {u"x个"_s, u"#个"_s, {false, 0, {}}},
        {u"x十五个"_s, u"#*个"_s, {false, 0, {}}},
        {u"abc"_s, u"*"_s, {true, 3, {}}},                 // "*" alone reports no run
        {u""_s, u"*"_s, {true, 0, {}}},
        {u""_s, u""_s, {true, 0, {}}},
        {u"a"_s, u""_s, {false, 0, {}}},
        {u""_s, u"a"_s, {false, 0, {}}},
        {u""_s, u"**"_s, {false, 0, {}}},
        {u"ab"_s, u"a*"_s, {true, 2, {1}}},                // one-to-one first
        {u"a"_s, u"a*"_s, {true, 1, {0}}},
        {u"ab"_s, u"**"_s, {true, 2, {1, 1}}},
        {u"a"_s, u"**"_s, {true, 0, {0, 0}}},              // runs need not use the text up
        {u"abxbc"_s, u"a*b*c"_s, {true, 5, {0, 2}}},      // earlier runs as short as possible
        {u"abxbcy"_s, u"a*bc"_s, {true, 5, {2}}},
        {u"abc"_s, u"a^"_s, {true, 2, {}}},
        {u"ab"_s, u"a^c"_s, {false, 0, {}}},
        {u"abcdef"_s, u"******"_s, {true, 6, {1, 1, 1, 1, 1, 1}}},
        {u"abcde"_s, u"******"_s, {false, 0, {}}},         // too many '*' beyond one-to-one
        {u"一二三四五六个"_s, u"#*#*个"_s, {true, 7, {0, 4}}},
        {u"〇个"_s, u"#个"_s, {false, 0, {}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunMatchPattern(c.Text, c.Pattern), c.Expected) << qPrintable(c.Text + u" ~ "_s + c.Pattern);
}

TEST(MatchPattern, IsPatternMatchAgrees)
{
    // The trailing 人 lies beyond the pattern and does not spoil the match, because a pattern has
    // to fit the start of the text and not its whole length.
    EXPECT_TRUE(IsPatternMatch(u"三十五个人"_s, u"#*个"_s));
    EXPECT_FALSE(IsPatternMatch(u"x个"_s, u"#个"_s));
}

// Straight from the definition: the one-to-one pass, then every run
// assignment in counting order, skipping those over the budget.
// Exponential; only for small cases.
TPatternResult ReferenceMatchPattern(const QString& text, const QString& pattern)
{
    // A '*' is handled by both callers before they get here, so this compares fixed pattern
    // characters only.
    const auto matches = [](QChar t, QChar p) { return p == u'#' ? IsNumberChar(t) : p == u'^' || p == t; };
    TPatternResult none;
    if (pattern.isEmpty())
        return {text.isEmpty(), 0, {}};
    if (pattern == u"*")
        return {true, int(text.size()), {}};
    if (text.isEmpty())
        return none;
    const int stars = int(pattern.count(u'*'));
    if (text.size() >= pattern.size()) {
        bool allMatch = true;
        for (qsizetype i = 0; i < pattern.size() && allMatch; ++i) {
            if (pattern[i] != u'*' && !matches(text[i], pattern[i])) {
                // Nothing before the first '*' can shift, so a mismatch there holds for all run
                // lengths and ends the search. After a '*', other runs may still fit.
                if (!pattern.left(i).contains(u'*'))
                    return none;
                allMatch = false;
            }
        }
        // Here each '*' took one character, so the matched length equals the pattern length even
        // if the text goes on.
        if (allMatch)
            return {true, int(pattern.size()), TIntegerArray(stars, 1)};
    }
    // This check has to follow the one-to-one pass: "abcdef" still matches six stars, while
    // "abcde" is too short for that pass and fails here.
    if (stars > 5)
        return none;
    const int fixed = int(pattern.size()) - stars;
    // Each fixed character uses up one text character and the runs share what is left. For
    // "一二三四五六个" and "#*#*个" that is 7 - 3 = 4, which ends as {0, 4}.
    const int budget = int(text.size()) - fixed;
    if (budget < 0)
        return none;
    TIntegerArray runs(stars, 0);
    // The first assignment that fits wins, so the counting order decides between several matches.
    // For "abxbc" and "a*b*c" the budget is 2: {0, 0} and {0, 1} fail at the c, then {0, 2} skips
    // "xb" and gives length 2 + 3 = 5.
    for (;;) {
        int sum = 0;
        for (int r : runs)
            sum += r;
        if (sum <= budget) {
            qsizetype pos = 0;
            int star = 0;
            bool ok = true;
            for (QChar p : pattern) {
                if (p == u'*')
                    pos += runs[star++];
                else if (pos >= text.size() || !matches(text[pos++], p))
                    ok = false;
            }
            if (ok)
                return {true, sum + fixed, runs};
        }
        if (!NextRunAssignment(runs, budget))
            return none;
    }
}

TEST(MatchPattern, AgreesWithExhaustiveSearch)
{
    // The fixed seed repeats the same cases on each run, so a disagreement can be reproduced.
    std::mt19937 random(1212);
    int matched = 0;
    for (int i = 0; i < 6000; ++i) {
        const QString text = RandomText(random, u"ab1一ab", 8);
        const QString pattern = RandomText(random, u"ab#^**", 7);
        const TPatternResult expected = ReferenceMatchPattern(text, pattern);
        matched += expected.Matched;
        ASSERT_EQ(RunMatchPattern(text, pattern), expected) << qPrintable(text + u" ~ "_s + pattern);
    }
    EXPECT_GT(matched, 1000);   // the cases exercise matches, not just failures
}

TEST(MatchPattern, FiveStarsOverLongTextFinishes)
{
    // The b in tenth place rules out one-to-one. Five fixed characters leave 301 - 5 = 296 for the
    // runs, and the last one takes them all because earlier runs stay short.
    const QString text = QString(300, u'a') + u'b';
    EXPECT_EQ(RunMatchPattern(text, u"*a*a*a*a*b"_s), (TPatternResult{true, 301, {0, 0, 0, 0, 296}}));
    // Without a b no assignment fits. Trying them all would mean about 19.6 billion combinations
    // of five runs within a budget of 295, so this line finishes only if the matcher cuts the
    // search down.
    EXPECT_FALSE(IsPatternMatch(QString(300, u'a'), u"*a*a*a*a*b"_s));
}

TEST(ExpandPattern, LaysTheMatchedTextIntoThePattern)
{
    const struct
    {
        QString Pattern;
        QString Matched;
        TIntegerArray Runs;
        QString Expected;
    } cases[] = {
        {u"#*个"_s, u"三十五个"_s, {2}, u"三十五个"_s},
        {u"^/^"_s, u"ab"_s, {}, u"a/b"_s},
        {u"*/*"_s, u"abc"_s, {1, 2}, u"a/bc"_s},
        {u"#个#"_s, u"3个4"_s, {}, u"3个4"_s},
        {u"x*y"_s, u"x12y"_s, {2}, u"x12y"_s},
        {u"*"_s, u"abc"_s, {}, u""_s},                 // missing run counts 0
        {u"#*/*"_s, u"3ab"_s, {2}, u"3ab/"_s},
        {u"*"_s, u"abc"_s, {-1}, u""_s},
        {u"^^^"_s, u"a"_s, {}, u"a^^"_s},              // nothing read past the end
        {u"*"_s, u"ab"_s, {1000000000}, u"ab"_s},
    };
    for (const auto& c : cases) {
        QString result = u"old"_s;
        ExpandPattern(c.Pattern, c.Matched, c.Runs, result);
        EXPECT_EQ(result, c.Expected) << qPrintable(c.Pattern + u" / "_s + c.Matched);
    }
}

TEST(NumberChars, Classes)
{
    for (QChar ch : u"7７兩億一十百千万萬亿两0９"_s)
        EXPECT_TRUE(IsNumberChar(ch)) << qPrintable(QString(ch));
    // Both zero ideographs are outside the class although the digit 0 is inside, which is why "〇个"
    // fails against "#个" above.
    for (QChar ch : u"零〇a个/"_s)
        EXPECT_FALSE(IsNumberChar(ch)) << qPrintable(QString(ch));
    EXPECT_TRUE(IsHalfOrFullWidthDigit(u'０'));
    EXPECT_FALSE(IsHalfOrFullWidthDigit(u'五'));
    // The two functions differ on empty text: AllNumberChars finds no offending character and says
    // yes, IsNumberCharText also demands at least one character.
    EXPECT_TRUE(AllNumberChars(u""_s));
    EXPECT_FALSE(IsNumberCharText(u""_s));
    EXPECT_TRUE(IsNumberCharText(u"三百5"_s));
    EXPECT_FALSE(IsNumberCharText(u"三百个"_s));
}

} // namespace
