/*
 * Checks the predicates that sort single characters into classes, and those that ask a whole text
 * about them. The fixed sets are tested from two sides: a count over the UTF-16 code units settles
 * how large a set is, and tables of chosen characters settle where its edges lie. The larger
 * tables keep each predicate as a std::function next to its name, so one loop can run them and a
 * failure still tells which predicate and input it was. The rows share no state, so their order
 * does not matter.
 */
#include "foundation/text/CharClasses.h"

#include <QByteArray>
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/QtPrinters.h"

using namespace Qt::Literals::StringLiterals;

namespace {

using TCharTest = std::function<bool(QChar)>;

// Every fixed set holds exactly its listed characters: counting members over
// the whole BMP catches a stray or a missing one.
TEST(CharClasses, FixedSetsHaveExactlyTheirMembers)
{
    // The name sets take the script as a second argument, so lambdas fix it and give them the
    // one-argument form of the others. The count for the ideographs is worked out from the two
    // ends of their range, both included: 0x9FBB - 0x4E00 + 1 is 20924. The other counts are
    // written as plain numbers, so adding a character to a set means raising its count here too.
    const struct {
        const char* name;
        TCharTest test;
        int count;
    } sets[] = {
        {"space-like", IsSpaceLike, 15},
        {"opening brackets", IsOpeningBracket, 17},
        {"closing brackets", IsClosingBracket, 17},
        {"closing punctuation", IsClosingPunctuation, 33},
        {"clause punctuation", IsClausePunctuation, 12},
        {"sentence end", IsSentenceEndPunctuation, 6},
        {"bullets", IsBulletChar, 5},
        {"width-adjusted", IsWidthAdjustedChar, 7},
        {"pattern", IsPatternChar, 4},
        {"romanization separators", IsRomSeparator, 3},
        {"foreign names, simplified", [](QChar c) { return IsForeignNameChar(c, true); }, 141},
        {"foreign names, traditional", [](QChar c) { return IsForeignNameChar(c, false); }, 143},
        {"place names, simplified", [](QChar c) { return IsPlaceNameChar(c, true); }, 137},
        {"place names, traditional", [](QChar c) { return IsPlaceNameChar(c, false); }, 138},
        {"CJK ideographs", IsCjkIdeograph, 0x9FBB - 0x4E00 + 1},
    };
    for (const auto& set : sets) {
        int count = 0;
        // The counter is an int because a char16_t would wrap from 0xFFFF to 0 and the loop would
        // not end. Surrogates are passed in as well, each as a lone code unit.
        for (int u = 0; u <= 0xFFFF; ++u)
            count += set.test(QChar(char16_t(u))) ? 1 : 0;
        // The sets go through this one line, so the name in the message is what tells a failing
        // set from the others.
        EXPECT_EQ(count, set.count) << set.name;
    }
}

// One character put to one predicate. The name repeats the function because a std::function cannot
// print what it holds, and char16_t limits a case to a single code unit, as the predicates take a
// QChar.
struct TClassCase {
    const char* name;
    TCharTest test;
    char16_t ch;
    bool expected;
};

TEST(CharClasses, Members)
{
    // Ranges are probed on both sides of each edge: 0x4DFF is out and 0x4E00 in, 0x9FBB is in and
    // 0x9FBC out. Other rows mark where similar predicates part. U+00A0 is space-like but not
    // IsPunctuationOrSpace, and '<' is the reverse of '_' only for IsUnicodePunctuation, since
    // IsPunctuationOrSpace accepts both. IsClosingPunctuation goes beyond brackets to the middle
    // dot and the dash, yet refuses the ellipsis. 0xFF17 is the full-width seven, which does not
    // count as an ASCII digit.
    const TClassCase cases[] = {
        {"IsCjkIdeograph", IsCjkIdeograph, 0x4DFF, false},
        {"IsCjkIdeograph", IsCjkIdeograph, 0x4E00, true},
        {"IsCjkIdeograph", IsCjkIdeograph, 0x9FBB, true},
        {"IsCjkIdeograph", IsCjkIdeograph, 0x9FBC, false},
        {"IsCjkIdeograph", IsCjkIdeograph, 0x3400, false},   // extension A is not in the range
        {"IsSpaceLike", IsSpaceLike, 0x00A0, true},
        {"IsSpaceLike", IsSpaceLike, 0x200B, true},
        {"IsSpaceLike", IsSpaceLike, 0x202F, true},
        {"IsSpaceLike", IsSpaceLike, 0x3000, false},   // the ideographic space is not one
        {"IsSpaceLike", IsSpaceLike, u'\t', false},
        {"IsUnicodePunctuation", IsUnicodePunctuation, u'_', true},
        {"IsUnicodePunctuation", IsUnicodePunctuation, u'「', true},
        {"IsUnicodePunctuation", IsUnicodePunctuation, u'<', false},   // a math symbol
        {"IsPunctuationOrSpace", IsPunctuationOrSpace, u' ', true},
        {"IsPunctuationOrSpace", IsPunctuationOrSpace, u'<', true},
        {"IsPunctuationOrSpace", IsPunctuationOrSpace, u'《', true},
        {"IsPunctuationOrSpace", IsPunctuationOrSpace, u'_', true},
        {"IsPunctuationOrSpace", IsPunctuationOrSpace, u'+', false},
        {"IsPunctuationOrSpace", IsPunctuationOrSpace, 0x00A0, false},
        {"IsPunctuationOrSpace", IsPunctuationOrSpace, u'中', false},
        {"IsPunctuationOrSpace", IsPunctuationOrSpace, u'a', false},
        {"IsOpeningBracket", IsOpeningBracket, u'〚', true},
        {"IsOpeningBracket", IsOpeningBracket, u'）', false},
        {"IsClosingPunctuation", IsClosingPunctuation, u'·', true},
        {"IsClosingPunctuation", IsClosingPunctuation, u'—', true},
        {"IsClosingPunctuation", IsClosingPunctuation, u'」', true},
        {"IsClosingPunctuation", IsClosingPunctuation, u'…', false},
        {"IsClosingPunctuation", IsClosingPunctuation, u'(', false},
        {"IsSentenceEndPunctuation", IsSentenceEndPunctuation, u':', true},
        {"IsSentenceEndPunctuation", IsSentenceEndPunctuation, u'.', false},
        {"IsBulletChar", IsBulletChar, 0x25CF, true},
        {"IsWidthAdjustedChar", IsWidthAdjustedChar, u'、', true},
        {"IsAsciiLetter", IsAsciiLetter, u'z', true},
        {"IsAsciiLetter", IsAsciiLetter, 0x00E9, false},
        {"IsAsciiLetterOrDigit", IsAsciiLetterOrDigit, u'7', true},
        {"IsAsciiLetterOrDigit", IsAsciiLetterOrDigit, 0xFF17, false},
        {"IsRomSeparator", IsRomSeparator, u'_', true},
        {"IsRomSeparator", IsRomSeparator, u'\'', false},
    };
    // The cast to int makes the code unit print as a number, so with std::hex a failure at 0x4DFF
    // reads "U+4dff".
    for (const auto& c : cases)
        EXPECT_EQ(c.test(QChar(c.ch)), c.expected) << c.name << " U+" << std::hex << int(c.ch);
}

// The second argument is true for the simplified script and false for the traditional one. A
// character written alike in both, such as 斯, belongs to both sets, while a pair such as 伦 and 倫
// is split between them. The last check shows that a common ideograph is not a place name
// character just for being an ideograph.
TEST(CharClasses, NameSetsFollowTheScript)
{
    EXPECT_TRUE(IsForeignNameChar(u'斯', true));
    EXPECT_TRUE(IsForeignNameChar(u'斯', false));
    EXPECT_TRUE(IsForeignNameChar(u'伦', true));
    EXPECT_FALSE(IsForeignNameChar(u'倫', true));
    EXPECT_TRUE(IsForeignNameChar(u'倫', false));
    EXPECT_TRUE(IsPlaceNameChar(u'刘', true));
    EXPECT_FALSE(IsPlaceNameChar(u'刘', false));
    EXPECT_TRUE(IsPlaceNameChar(u'劉', false));
    EXPECT_FALSE(IsPlaceNameChar(u'中', true));
}

// The counterpart of TClassCase for predicates that look through a whole text.
struct TTextCase {
    const char* name;
    std::function<bool(const QString&)> test;
    QString text;
    bool expected;
};

TEST(CharClasses, TextPredicates)
{
    // The empty text is the edge to watch: IsAsciiText accepts it, while the other predicates
    // given it here answer false, also those that require every character to fit. The tone digits
    // admit 3 but neither 0 nor 7. HasDecimalDigit takes digits of other scripts but not the
    // numeral 三. For the row with the null character, the explicit length 4 carries the null and
    // the C behind it into the text, so the answer false comes from the predicate stopping and not
    // from a shortened input.
    const TTextCase cases[] = {
        {"HasCjkIdeograph", HasCjkIdeograph, u"ab中"_s, true},
        {"HasCjkIdeograph", HasCjkIdeograph, QString(), false},
        {"HasNonCjkChar", HasNonCjkChar, u"中国"_s, false},
        {"HasNonCjkChar", HasNonCjkChar, u"中a"_s, true},
        {"HasNonCjkChar", HasNonCjkChar, QString(), false},
        {"HasClausePunctuation", HasClausePunctuation, u"你好，"_s, true},
        {"HasClausePunctuation", HasClausePunctuation, u"你好."_s, false},
        {"HasSentenceEndPunctuation", HasSentenceEndPunctuation, u"好。"_s, true},
        {"HasSentenceEndPunctuation", HasSentenceEndPunctuation, u"好，"_s, false},
        {"HasOpeningBracket", HasOpeningBracket, u"a【b"_s, true},
        {"HasClosingBracket", HasClosingBracket, u"a【b"_s, false},
        {"HasClosingBracket", HasClosingBracket, u"a】"_s, true},
        {"HasDecimalDigit", HasDecimalDigit, u"a１"_s, true},
        {"HasDecimalDigit", HasDecimalDigit, u"a\u0663"_s, true},   // Arabic-Indic three
        {"HasDecimalDigit", HasDecimalDigit, u"a三"_s, false},
        {"HasAsciiUpperCase", HasAsciiUpperCase, u"abC"_s, true},
        {"HasAsciiUpperCase", HasAsciiUpperCase, QStringView(u"ab\0C", 4).toString(), false},   // stops at #0
        {"HasAsciiUpperCase", HasAsciiUpperCase, u"\u00C9"_s, false},
        {"IsAsciiText", IsAsciiText, QString(), true},
        {"IsAsciiText", IsAsciiText, u"a\u007F"_s, true},
        {"IsAsciiText", IsAsciiText, u"\u0100"_s, false},
        {"HasPatternChar", HasPatternChar, u"ni^"_s, true},
        {"HasPatternChar", HasPatternChar, u"ni3"_s, false},
        {"HasExcludedWordChar", HasExcludedWordChar, u"a/b"_s, true},
        {"HasExcludedWordChar", HasExcludedWordChar, u"あ"_s, true},
        {"HasExcludedWordChar", HasExcludedWordChar, u"\u3400"_s, true},
        {"HasExcludedWordChar", HasExcludedWordChar, u"，"_s, true},
        {"HasExcludedWordChar", HasExcludedWordChar, u"\uE000"_s, true},
        {"HasExcludedWordChar", HasExcludedWordChar, u"中文。"_s, false},
        {"IsLettersAndToneDigits", IsLettersAndToneDigits, u"ni3hao3"_s, true},
        {"IsLettersAndToneDigits", IsLettersAndToneDigits, u"ni7"_s, false},
        {"IsLettersAndToneDigits", IsLettersAndToneDigits, u"ni0"_s, false},
        {"IsLettersAndToneDigits", IsLettersAndToneDigits, u"ni 3"_s, false},
        {"IsLettersAndToneDigits", IsLettersAndToneDigits, QString(), false},
        {"IsAsciiAlphanumericText", IsAsciiAlphanumericText, u"ab1"_s, true},
        {"IsAsciiAlphanumericText", IsAsciiAlphanumericText, u"a-b"_s, false},
        {"IsAsciiAlphanumericText", IsAsciiAlphanumericText, QString(), false},
        {"StartsWithCapital", StartsWithCapital, u"\u0100bc"_s, true},
        {"StartsWithCapital", StartsWithCapital, u"abc"_s, false},
        {"StartsWithCapital", StartsWithCapital, u"中"_s, false},
        {"StartsWithCapital", StartsWithCapital, QString(), false},
        {"HasCapitalsOrSeparators", HasCapitalsOrSeparators, u"bei3 jing1"_s, false},
        {"HasCapitalsOrSeparators", HasCapitalsOrSeparators, u"Bei3"_s, true},
        {"HasCapitalsOrSeparators", HasCapitalsOrSeparators, u"bei3-jing1"_s, true},
        {"HasCapitalsOrSeparators", HasCapitalsOrSeparators, u"bei3_jing1"_s, true},
    };
    // One row is one check, and EXPECT_EQ lets the loop go on after a failure, so a single run
    // reports all the rows that fail.
    for (const auto& c : cases)
        EXPECT_EQ(c.test(c.text), c.expected) << c.name << " of " << c.text.toStdString();
}

// The whole code unit decides, not its low byte: U+0100 and U+4E00 have a
// low byte of 0 and are still not ASCII.
TEST(CharClasses, HasNonAsciiCharLooksAtTheWholeCodeUnit)
{
    // U+007F and U+0080 are the two sides of the ASCII limit. An empty text has no character that
    // could break it, so it gives false.
    const std::pair<QString, bool> cases[] = {
        {u"abc"_s, false}, {QString(), false}, {u"\u007F"_s, false}, {u"\u0080"_s, true},
        {u"ā"_s, true},    {u"中"_s, true},    {u"\u0100"_s, true},  {u"\u4E00"_s, true},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(HasNonAsciiChar(text), expected) << text.toStdString();
    // Given bytes, the function looks at each one: é is the two bytes C3 and A9 in UTF-8, both
    // above 7F.
    EXPECT_TRUE(HasNonAsciiChar(QByteArray("caf\xC3\xA9")));
    EXPECT_FALSE(HasNonAsciiChar(QByteArray("cafe")));
}

} // namespace
