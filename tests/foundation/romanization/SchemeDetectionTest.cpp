#include <gtest/gtest.h>

#include "tests/foundation/TextCases.h"

#include "foundation/romanization/RomanizationHelpers.h"
#include "foundation/romanization/SchemeDetection.h"

TEST(GuessRomanizationScheme, Decides)
{
    struct TRow {
        const char16_t* Text;
        TRomanizationScheme Scheme;
    };
    const TRow rows[] = {
        {u"nǐ hǎo", 1},            // marks and a Pinyin-only letter
        {u"néih hóu", 21},         // marks, nothing only Pinyin has
        {u"ni3 hao3", 2},          // vote: Pinyin 2, the others 1
        {u"gwong2 dung1 waa2", 26},   // vote: Jyutping 3, Yale and Lau 2
        {u"xie4 xie4", 2},         // an x decides without a vote
        {u"ren2", 2},
        {u"qu4", 2},
        {u"Cheung4 Jyu6, Bou2", 22},   // Yale 3, Sidney Lau 1
        {u"hoh2 chue1", 24},
        {u"lü4", 1},
    };
    for (const TRow& r : rows) {
        TBWDocFormat format;
        format.Script = 2;
        EXPECT_TRUE(GuessRomanizationScheme(QString::fromUtf16(r.Text), format))
            << QString::fromUtf16(r.Text).toStdString();
        EXPECT_EQ(format.RomanizationScheme, r.Scheme) << QString::fromUtf16(r.Text).toStdString();
        EXPECT_EQ(format.Script, 2);
    }
}

TEST(GuessRomanizationScheme, VoteSplitsWordsAtAnyBlank)
{
    // Readings copied from a table or a list arrive with tabs and line breaks
    // between them; each reading must still be a word of its own in the vote.
    for (const char16_t* text : {u"gwong2\tdung1\twaa2", u"gwong2\r\ndung1\nwaa2"}) {
        TBWDocFormat format;
        EXPECT_TRUE(GuessRomanizationScheme(QString::fromUtf16(text), format));
        EXPECT_EQ(format.RomanizationScheme, 26);
    }
}

TEST(GuessRomanizationScheme, UndecidedLeavesTheFormat)
{
    // Pinyin, Yale and Jyutping tie; Yale and Sidney Lau tie; no table; nothing.
    for (const char16_t* text :
         {u"nei5 hou2", u"Sik6 Faan6, Yam2 Ying1", u"zzz1 www2", u"hello", u""}) {
        TBWDocFormat format;
        format.RomanizationScheme = 24;
        EXPECT_FALSE(GuessRomanizationScheme(QString::fromUtf16(text), format))
            << QString::fromUtf16(text).toStdString();
        EXPECT_EQ(format.RomanizationScheme, 24);
    }
}

TEST(RomanizationHelpers, Predicates)
{
    EXPECT_TRUE(HasToneMarkedChar(QStringLiteral("lü")));
    EXPECT_TRUE(HasToneMarkedChar(QStringLiteral("ma\u0301")));
    EXPECT_TRUE(HasToneMarkedChar(QStringLiteral("ˇ")));
    EXPECT_FALSE(HasToneMarkedChar(QStringLiteral("lv4-ma")));
    EXPECT_FALSE(HasToneMarkedChar(QStringLiteral("ç")));

    EXPECT_TRUE(HasPinyinOnlyLetter(QStringLiteral("ǎ")));
    EXPECT_TRUE(HasPinyinOnlyLetter(QStringLiteral("zi")));
    EXPECT_FALSE(HasPinyinOnlyLetter(QStringLiteral("Ǎ Q")));   // lower case only
    EXPECT_FALSE(HasPinyinOnlyLetter(QStringLiteral("néih")));

    EXPECT_TRUE(HasToneDigit(QStringLiteral("a6")));
    EXPECT_FALSE(HasToneDigit(QStringLiteral("a7 0")));

    EXPECT_TRUE(AllCharsEqual(QString()));
    EXPECT_TRUE(AllCharsEqual(QStringLiteral("x")));
    EXPECT_TRUE(AllCharsEqual(QStringLiteral("333")));
    EXPECT_FALSE(AllCharsEqual(QStringLiteral("334")));

    QString joined;
    JoinStringArray({QStringLiteral("a"), QStringLiteral("b"), QString()}, QStringLiteral(", "),
                    joined);
    EXPECT_EQ(joined, u"a, b, ");
    JoinStringArray({}, QStringLiteral(","), joined);
    EXPECT_EQ(joined, u"");
}

TEST(RomanizationHelpers, ExtractToneDigits)
{
    const auto mandarin = [](const QString& t, QString& out) { ExtractToneDigits(t, true, out); };
    const auto cantonese = [](const QString& t, QString& out) { ExtractToneDigits(t, false, out); };
    ExpectEach({{u"ni3 hao3", u"33"},
                {u"A B", u"00"},
                {u"ma5-ma", u"50"},
                {u"hao6", u"0"},
                {u"", u""},
                {u"5", u"0"},
                {u"a1  b2", u"102"},
                {u"a1 ", u"1"},
                {u"-a1", u"1"}},
               mandarin);
    ExpectEach({{u"hao6", u"6"}, {u"nei5_hou2", u"52"}}, cantonese);
}
