/*
 * Tests searching, counting and comparing functions on text, with emphasis on positions and
 * limits. Positions count from one and the scans return 0 when nothing is found, but the bracket
 * searches return -1 instead, and IndexOfStringExact is a plain list index from zero. The
 * comparing functions come in two kinds: some answer yes or no, others give -1, 0 or 1, and these
 * treat null pointers differently. Tables hold most cases, and some of them run through two
 * functions that have to agree.
 */
#include "foundation/text/TextScan.h"

#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Counted from one, the a stands at 2, 4 and 6 and the n at 3 and 5; the expected positions below
// rest on this.
const QString kBanana = u"banana"_s;

// For the scans, start is the first position looked at. The LastCharPos test uses the same field
// for the number of leading characters to search.
struct TPositionCase {
    QString sub;
    QString text;
    int start;
    int expected;
};

TEST(TextScan, ScanCharCountsFromOneAndRejectsBadStarts)
{
    // The start position itself is included: from 6 the a at 6 is found, from 3 the next one is at
    // 4. A start of 0, below 0 or past the end gives 0 and is not moved into range.
    const TPositionCase cases[] = {
        {u"a"_s, kBanana, 3, 4}, {u"a"_s, kBanana, 7, 0},  {u"a"_s, kBanana, 1, 2},
        {u"a"_s, kBanana, 6, 6}, {u"a"_s, kBanana, 0, 0},  {u"a"_s, kBanana, -3, 0},
        {u"x"_s, kBanana, 1, 0}, {u"a"_s, QString(), 1, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScanChar(c.sub[0], c.text, c.start), c.expected) << c.start;
        EXPECT_EQ(PosCharFrom(c.sub[0], c.text, c.start), c.expected) << c.start;
    }
}

TEST(TextScan, ScanStringFindsWholeSubFromStart)
{
    // The whole substring has to lie at or after start. From 5 just "na" is left, so "an" is not
    // found, and from 6 there is no room for two characters. An empty substring is never found.
    const TPositionCase cases[] = {
        {u"an"_s, kBanana, 3, 4},      {u"an"_s, kBanana, 1, 2}, {u"an"_s, kBanana, 5, 0},
        {u"na"_s, kBanana, 6, 0},      {QString(), kBanana, 1, 0}, {u"an"_s, kBanana, 0, 0},
        {u"an"_s, kBanana, 7, 0},      {u"bananas"_s, kBanana, 1, 0}, {u"中国"_s, u"我爱中国"_s, 2, 3},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScanString(c.sub, c.text, c.start), c.expected) << c.sub.toStdString() << " " << c.start;
        EXPECT_EQ(PosStrFrom(c.sub, c.text, c.start), c.expected);
    }
}

TEST(TextScan, ContainsCharAnyWidthMatchesTheOtherWidth)
{
    // A character also matches its twin 0xFEE0 away, in either direction: U+0041 and U+FF21 find
    // each other. Case still counts, so a does not find Ａ.
    EXPECT_TRUE(ContainsCharAnyWidth(u'A', u"xＡ"_s));
    EXPECT_TRUE(ContainsCharAnyWidth(QChar(0xFF21), u"xA"_s));   // Ａ finds A
    EXPECT_TRUE(ContainsCharAnyWidth(u'!', u"！"_s));
    EXPECT_TRUE(ContainsCharAnyWidth(u'中', u"中"_s));
    EXPECT_FALSE(ContainsCharAnyWidth(u'a', u"Ａ"_s));
    EXPECT_FALSE(ContainsCharAnyWidth(u' ', QString(QChar(0x3000))));   // no twin outside ! .. ~
    EXPECT_TRUE(ContainsChar(u'n', kBanana));
    EXPECT_FALSE(ContainsChar(u'N', kBanana));
    EXPECT_TRUE(ContainsCharA('n', "banana"));
}

TEST(TextScan, LastCharPosLooksWithinTheFirstN)
{
    // The limit 5 searches "banan", whose last a is at 4. A limit of 0, a negative one, or one
    // beyond the end means the whole text.
    const TPositionCase cases[] = {
        {u"a"_s, kBanana, 0, 6},  {u"a"_s, kBanana, 5, 4}, {u"a"_s, kBanana, 99, 6},
        {u"a"_s, kBanana, -1, 6}, {u"b"_s, kBanana, 1, 1}, {u"x"_s, kBanana, 0, 0},
        {u"a"_s, QString(), 0, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LastCharPos(c.sub[0], c.text, c.start), c.expected) << c.start;
}

TEST(TextScan, LastPosStrFindsTheLastOccurrence)
{
    EXPECT_EQ(LastPosStr(u"an"_s, kBanana), 4);
    // Occurrences may overlap: "aa" starts at 1 and at 2 in "aaa", and the later one counts.
    EXPECT_EQ(LastPosStr(u"aa"_s, u"aaa"_s), 2);
    EXPECT_EQ(LastPosStr(u"x"_s, kBanana), 0);
    EXPECT_EQ(LastPosStr(QString(), kBanana), 0);
}

TEST(TextScan, Counting)
{
    EXPECT_EQ(CountCharOccurrences(u'a', kBanana), 3);
    EXPECT_EQ(CountCharIn(kBanana, u'n'), 2);
    EXPECT_EQ(CountAnyCharIn(kBanana, u"nb"_s), 3);
    EXPECT_EQ(CountAnyCharIn(kBanana, u"aa"_s), 6);   // a repeated character counts again
    EXPECT_EQ(CountAnyCharIn(kBanana, QString()), 0);
}

TEST(TextScan, Parentheses)
{
    // The position counts from one here too, so the second '(' in "a(b)(c)" is at 5, but a missing
    // bracket gives -1. Callers cannot use the same test for failure as with the scans.
    EXPECT_EQ(LastOpenParenPos(u"a(b)(c)"_s), 5);
    EXPECT_EQ(LastOpenParenPos(u"abc"_s), -1);
    EXPECT_EQ(TextInLastParens(u"ni3 (you) (pin1)"_s), u"pin1"_s);
    EXPECT_EQ(TextInLastParens(u"abc"_s), QString());
    EXPECT_EQ(TextInLastParens(u"a("_s), QString());
    EXPECT_EQ(TextInLastParens(u"a(bc"_s), u"b"_s);   // the final character goes, whatever it is
}

TEST(TextScan, FindOpeningBracketSkipsTheFirstCharacter)
{
    // The bracket that opens "(a(b" is passed over and the one at position 3 is returned, counted
    // from one. With no bracket beyond the first character, as in "(ab", the result is -1.
    // Full-width and title brackets count as well, closing ones do not.
    const std::pair<QString, int> cases[] = {
        {u"(a(b"_s, 3}, {u"a《b》"_s, 2}, {u"ab（c"_s, 3}, {u"(ab"_s, -1},
        {u"("_s, -1},   {QString(), -1}, {u"a)b"_s, -1},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(FindOpeningBracket(text), expected) << text.toStdString();
}

TEST(TextScan, CompareCharsStopsAtNOrACommonTerminator)
{
    const QString abc = u"abc"_s, abd = u"abd"_s, ab = u"ab"_s;
    EXPECT_TRUE(CompareCharsW(abc.constData(), abd.constData(), 2));
    EXPECT_FALSE(CompareCharsW(abc.constData(), abd.constData(), 3));
    EXPECT_FALSE(CompareCharsW(abc.constData(), abd.constData(), 0));   // 0 means 500
    // Both texts end after two characters. The larger counts must stop at that shared terminator,
    // since reading on would leave the strings.
    for (int n : {-1, 0, 1, 2, 3, 1000})
        EXPECT_TRUE(CompareCharsW(ab.constData(), ab.constData(), n)) << n;
    EXPECT_FALSE(CompareCharsW(ab.constData(), abc.constData(), 3));
    EXPECT_TRUE(CompareCharsW(ab.constData(), abc.constData(), 2));
    // A null pointer makes the result false, even when both are null, so two missing texts do not
    // count as equal.
    EXPECT_FALSE(CompareCharsW(nullptr, ab.constData(), 2));
    EXPECT_FALSE(CompareCharsW(nullptr, nullptr, 2));

    EXPECT_TRUE(CompareCharsA("abc", "abd", 2));
    EXPECT_FALSE(CompareCharsA("abc", "abd", 3));
    EXPECT_TRUE(CompareCharsA("ab", "ab", 0));
    EXPECT_FALSE(CompareCharsA("ab", nullptr, 1));
}

TEST(TextScan, IndexOfStringExactIsCaseSensitive)
{
    // The first of two equal entries is returned. An empty text is searched for like any other and
    // finds the empty entry at index 3.
    const QStringList list = {u"a"_s, u"b"_s, u"b"_s, QString()};
    EXPECT_EQ(IndexOfStringExact(u"b"_s, list), 1);
    EXPECT_EQ(IndexOfStringExact(u"B"_s, list), -1);
    EXPECT_EQ(IndexOfStringExact(QString(), list), 3);
    EXPECT_EQ(IndexOfStringExact(u"a"_s, {}), -1);
}

// Serves two tests. CompareWide11 takes no count, so its rows leave n at 0.
struct TCompareCase {
    QString a;
    QString b;
    int n;
    int expected;
};

TEST(TextScan, CompareWide11ComparesAtMostElevenUnits)
{
    // Order follows the code units: 中 is U+4E2D and 一 U+4E00, which gives 1, and Z (0x5A) comes
    // before a (0x61). If one text ends first it is the smaller one.
    const TCompareCase cases[] = {
        {u"abc"_s, u"abd"_s, 0, -1},
        {u"abd"_s, u"abc"_s, 0, 1},
        {u"abc"_s, u"abc"_s, 0, 0},
        {u"ab"_s, u"abc"_s, 0, -1},
        {u"中"_s, u"一"_s, 0, 1},                       // by code unit, not by any collation
        {u"Z"_s, u"a"_s, 0, -1},
        {u"abcdefghijkX"_s, u"abcdefghijkY"_s, 0, 0},   // differ only in the 12th
        {u"abcdefghijX"_s, u"abcdefghijY"_s, 0, -1},    // differ in the 11th
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareWide11(c.a.constData(), c.b.constData()), c.expected) << c.a.toStdString();
    // A null pointer gives 0, the same value as equal texts, so callers that must tell the two
    // apart have to check beforehand.
    EXPECT_EQ(CompareWide11(nullptr, cases[0].b.constData()), 0);
}

TEST(TextScan, CompareWordToTextComparesTheFirstNCharacters)
{
    // After n equal characters the word must also end for a 0. "中国人" against "中国" with n = 2
    // agrees on both characters, but the word continues, giving 1. With n = 20 the cap makes it
    // 10: a ten-letter word ends there and gives 0, one with eleven letters gives 1. At n = 0
    // nothing is compared and just the end of the word decides.
    const TCompareCase cases[] = {
        {u"中国"_s, u"中国人"_s, 2, 0},
        {u"中国"_s, u"中国人"_s, 3, -1},   // the word ends first
        {u"中国人"_s, u"中国"_s, 2, 1},    // n equal characters, but the word goes on
        {u"中"_s, u"国"_s, 1, -1},
        {u"国"_s, u"中"_s, 1, 1},
        {u"abcdefghij"_s, u"abcdefghijklm"_s, 20, 0},   // n is capped at 10
        {u"abcdefghijk"_s, u"abcdefghijklm"_s, 20, 1},
        {QString(), u"abc"_s, 0, 0},
        {u"a"_s, u"abc"_s, 0, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CompareWordToText(c.a.constData(), c.b.constData(), c.n), c.expected)
            << c.a.toStdString() << " n=" << c.n;
    EXPECT_EQ(CompareWordToText(nullptr, cases[0].b.constData(), 2), 0);
}

TEST(TextScan, SmallPredicates)
{
    EXPECT_TRUE(StartsWithText(u"abc"_s, u"ab"_s));
    // An empty prefix fits any text that has characters, but an empty text starts with nothing,
    // not even an empty prefix.
    EXPECT_TRUE(StartsWithText(u"abc"_s, QString()));
    EXPECT_FALSE(StartsWithText(QString(), QString()));
    EXPECT_FALSE(StartsWithText(u"ab"_s, u"abc"_s));
    EXPECT_FALSE(StartsWithText(u"Abc"_s, u"ab"_s));
    EXPECT_TRUE(IsEmptyText(QString()));
    EXPECT_FALSE(IsEmptyText(u" "_s));
    EXPECT_TRUE(IsAsterisk(u"*"_s));
    EXPECT_FALSE(IsAsterisk(u"**"_s));
    EXPECT_FALSE(IsAsterisk(QString()));
}

} // namespace
