/*
 * Checks wildcard matching, where '?' stands for one character and '*' for a run of them, and the
 * rewriting of patterns into a normal form. Hand-picked cases pin the edges; then random texts and
 * patterns, drawn from fixed seeds, go through both the tested function and a slow reference built
 * here from the definition, and the two must agree. The reference matcher uses NextRunAssignment
 * to step through the ways of sharing characters among the stars. One more test guards the running
 * time on a long text.
 */
#include <gtest/gtest.h>

#include <QList>

#include <random>

#include "foundation/text/Wildcards.h"
#include "tests/foundation/MatcherTestSupport.h"

using namespace Qt::StringLiterals;

namespace {

// A '*' may stand for nothing, as in "ac" against "a*c", yet an empty text or an empty pattern
// matches nothing, not even "*".
TEST(MatchWildcard, Cases)
{
    const struct
    {
        QString Text;
        QString Pattern;
        bool Expected;
    } cases[] = {
        {u"abc"_s, u"a?c"_s, true},
        {u"abc"_s, u"abc"_s, true},
        {u"abc"_s, u"abC"_s, false},         // case-sensitive
        {u"abc"_s, u"a*"_s, true},
        {u"abc"_s, u"*c"_s, true},
        {u"abc"_s, u"ab"_s, false},
        {u"abc"_s, u"abcd"_s, false},
        {u"abc"_s, u"a*c*"_s, true},
        {u"xab"_s, u"*ab*b"_s, false},
        {u"axbyc"_s, u"a*b*c"_s, true},
        {u"abc"_s, u""_s, false},
        {u""_s, u"*"_s, false},
        {u"abc"_s, u"a*c"_s, true},          // one '*' as long as the text
        {u"abd"_s, u"a*c"_s, false},
        {u"a"_s, u"*"_s, true},
        {u"ac"_s, u"a*c"_s, true},
        {u"ab"_s, u"a*bc"_s, false},
        {u"abcdefg"_s, u"a*b*c*d*e*f*g"_s, false},   // six '*' are refused
        {u"abcdefg"_s, u"a*b*c*d*e*fg"_s, true},
        {u"ab"_s, u"a**b"_s, true},
        {u"abc"_s, u"a＊"_s, false},         // full-width wildcards are literal
        {u"a＊"_s, u"a＊"_s, true},
        {u"a？"_s, u"a?"_s, true},
        {u"中文字典"_s, u"中*典"_s, true},
        {u"中文字典"_s, u"?文*"_s, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MatchWildcard(c.Text, c.Pattern), c.Expected) << qPrintable(c.Text + u" ~ "_s + c.Pattern);
}

// Straight from the definition: after the shortcuts for none or one '*',
// every assignment of runs summing to the budget is tried in counting
// order. Exponential; only for small cases.
bool ReferenceMatchWildcard(const QString& text, QString pattern)
{
    if (text.isEmpty() || pattern.isEmpty())
        return false;
    const auto matches = [](QChar t, QChar p) { return p == u'?' || p == t; };
    const auto matchesAt = [&](qsizetype at, const QString& part) {
        if (at < 0 || at + part.size() > text.size())
            return false;
        for (qsizetype i = 0; i < part.size(); ++i) {
            if (!matches(text[at + i], part[i]))
                return false;
        }
        return true;
    };
    qsizetype stars = pattern.count(u'*');
    // With equal lengths the one '*' must cover exactly one character, so "a*c" over "abc" is
    // compared as "a?c".
    if (stars == 1 && pattern.size() == text.size()) {
        pattern.replace(u'*', u'?');
        stars = 0;
    }
    if (stars == 0)
        return pattern.size() == text.size() && matchesAt(0, pattern);
    const QString prefix = pattern.left(pattern.indexOf(u'*'));
    const QString suffix = pattern.mid(pattern.lastIndexOf(u'*') + 1);
    // The length test keeps prefix and suffix from overlapping: without it "aba" would match
    // "ab*ba" by using its b twice.
    if (stars == 1)
        return text.size() >= pattern.size() - 1 && matchesAt(0, prefix) && matchesAt(text.size() - suffix.size(), suffix);
    if (stars > 5)
        return false;
    if (!matchesAt(0, prefix) || !matchesAt(text.size() - suffix.size(), suffix))
        return false;
    // Characters the stars must share out: "axbyc" against "a*b*c" has five characters and three
    // literals, so two are left.
    const int budget = int(text.size()) - int(pattern.size() - stars);
    if (budget < 0)
        return false;
    const QString middle = pattern.mid(prefix.size(), pattern.size() - prefix.size() - suffix.size());
    QList<int> runs(stars, 0);
    for (;;) {
        int sum = 0;
        for (int r : runs)
            sum += r;
        if (sum == budget) {
            // The prefix is already checked. As the runs add up to the budget, the middle ends
            // just where the checked suffix starts.
            qsizetype pos = prefix.size();
            qsizetype star = 0;
            bool ok = true;
            for (QChar p : middle) {
                if (p == u'*')
                    pos += runs[star++];
                else if (!matchesAt(pos++, QString(p)))
                    ok = false;
            }
            if (ok)
                return true;
        }
        if (!NextRunAssignment(runs, budget))
            return false;
    }
}

TEST(MatchWildcard, AgreesWithExhaustiveSearch)
{
    std::mt19937 random(20261212);
    for (int i = 0; i < 6000; ++i) {
        const QString text = RandomText(random, u"aab", 8);
        const QString pattern = RandomText(random, u"ab?**", 9);
        ASSERT_EQ(MatchWildcard(text, pattern), ReferenceMatchWildcard(text, pattern))
            << qPrintable(text + u" ~ "_s + pattern);
    }
}

TEST(MatchWildcard, ManyStarsOverLongTextFinishes)
{
    // Five stars share 296 characters here, which gives 330,791,175 assignments, too many to try
    // one by one in a unit test.
    const QString text = QString(300, u'a') + u'b';
    EXPECT_TRUE(MatchWildcard(text, u"*a*a*a*a*b"_s));
    EXPECT_FALSE(MatchWildcard(text, u"*a*a*a*a*c"_s));
    EXPECT_FALSE(MatchWildcard(QString(300, u'a'), u"*a*a*a*a*b"_s));
}

// The definition: rewrite "*?" as "?*" while any is left, then "**" as "*".
QString ReferenceNormalizeWildcards(QString pattern)
{
    // One replace does not rescan what it wrote, so each rewrite loops: "a**?b" becomes "a*?*b",
    // then "a?**b", and the second loop merges that to "a?*b".
    while (pattern.contains(u"*?"_s))
        pattern.replace(u"*?"_s, u"?*"_s);
    while (pattern.contains(u"**"_s))
        pattern.replace(u"**"_s, u"*"_s);
    return pattern;
}

TEST(NormalizeWildcards, MovesQuestionMarksFrontAndMergesStars)
{
    QString pattern = u"a**?b"_s;
    NormalizeWildcards(pattern);
    EXPECT_EQ(pattern, u"a?*b"_s);

    std::mt19937 random(7);
    for (int i = 0; i < 2000; ++i) {
        QString text = RandomText(random, u"a?*", 10);
        const QString expected = ReferenceNormalizeWildcards(text);
        NormalizeWildcards(text);
        ASSERT_EQ(text, expected);
    }
}

} // namespace
