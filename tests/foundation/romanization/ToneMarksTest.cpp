/*
 * Checks the character-level handling of tone marks: putting a mark on a vowel, stripping marks,
 * replacing look-alike accents, composing ü with its tone and testing for capitals. The functions
 * that produce text write it to an output string passed in, and one string is reused from call to
 * call, so old content must be replaced.
 */
#include <gtest/gtest.h>

#include "tests/foundation/StringPrinting.h"

#include "foundation/romanization/ToneMarks.h"

TEST(ToneVowel, TableAndRemarking)
{
    // Index i pairs a plain letter with its marked form in the row for tone t, marked[t - 1]. N
    // and n stay bare in the first row, since they have no first-tone form here.
    const char16_t* plain = u"AaEeIiOoUuÜüNn";
    const char16_t* marked[4] = {u"ĀāĒēĪīŌōŪūǕǖNn", u"ÁáÉéÍíÓóÚúǗǘŃń",
                                 u"ǍǎĚěǏǐǑǒǓǔǙǚŇň", u"ÀàÈèÌìÒòÙùǛǜǸǹ"};
    for (int i = 0; plain[i]; ++i)
        for (int t = 1; t <= 4; ++t)
            EXPECT_EQ(ToneVowel(QChar(plain[i]), quint8(t)), QChar(marked[t - 1][i]))
                << i << " tone " << t;
    // The letter v is taken as ü, in both cases.
    EXPECT_EQ(ToneVowel(u'v', 3), u'ǚ');
    EXPECT_EQ(ToneVowel(u'V', 4), u'Ǜ');
    EXPECT_EQ(ToneVowel(u'ă', 1), u'ā');   // a breve form is re-marked
    EXPECT_EQ(ToneVowel(u'é', 4), u'è');
    EXPECT_EQ(ToneVowel(u'ǹ', 2), u'ń');
    EXPECT_EQ(ToneVowel(u'k', 2), u'k');
    EXPECT_EQ(ToneVowel(QChar(0x02C7), 2), QChar(0x02C7));
}

TEST(RemoveToneMarks, Variants)
{
    QString out;
    // The hyphen goes even with the three flags off. The first flag lowers the case, the second
    // drops the ellipsis and the third keeps ü, also for v.
    RemoveToneMarks(QStringLiteral("Xī-ān"), false, false, false, out);
    EXPECT_EQ(out, u"Xian");
    RemoveToneMarks(QStringLiteral("a…b"), false, true, false, out);
    EXPECT_EQ(out, u"ab");
    RemoveToneMarks(QStringLiteral("a…b"), false, false, false, out);
    EXPECT_EQ(out, u"a…b");
    RemoveToneMarks(QStringLiteral("Ā"), true, false, false, out);
    EXPECT_EQ(out, u"a");
    RemoveToneMarks(QStringLiteral("lǜ lv"), false, false, true, out);
    EXPECT_EQ(out, u"lü lü");
    RemoveToneMarks(QStringLiteral("lǜ lv"), false, false, false, out);
    EXPECT_EQ(out, u"lu lu");
    // Spacing and combining marks leave a space; look-alike accents vanish.
    RemoveToneMarks(QStringLiteral("mˉ m\u0301 a´ăˊ˘e\u030C`ˋ"), false, false, false, out);
    EXPECT_EQ(out, u"m  m  aae");
}

TEST(NormalizeToneMarks, LookAlikes)
{
    QString out;
    NormalizeToneMarks(QStringLiteral("`´ˊˋ˘\u030CĂăĔĕĬĭŎŏŬŭx"), out);
    EXPECT_EQ(out, QStringLiteral("\u0300\u0301\u0301\u0300ˇˇǍǎĚěǏǐǑǒǓǔx"));
}

TEST(ComposeUmlautTones, AllForms)
{
    QString out;
    // Spacing and combining tone marks are both accepted after the diaeresis; without a mark the
    // result is a bare ü.
    ComposeUmlautTones(QStringLiteral("u\u0308ˉ u\u0308\u0301 u\u0308ˇ u\u0308\u0300 u\u0308"), out);
    EXPECT_EQ(out, u"ǖ ǘ ǚ ǜ ü");
    ComposeUmlautTones(QStringLiteral("LU\u0308ˇ U\u0308\u0301 U\u0308"), out);
    EXPECT_EQ(out, u"LǙ Ǘ Ü");
    ComposeUmlautTones(QStringLiteral("lüe"), out);
    EXPECT_EQ(out, u"lüe");
}

TEST(CapitalsRom, AllCapitalsAndFirst)
{
    // Blanks don't count against capitals, but at least one capital is needed, so digits alone and
    // an empty text give false.
    EXPECT_TRUE(IsAllCapitalsRom(QStringLiteral("LǙ")));
    EXPECT_TRUE(IsAllCapitalsRom(QStringLiteral("O K")));
    EXPECT_FALSE(IsAllCapitalsRom(QStringLiteral("Lǚ")));
    EXPECT_FALSE(IsAllCapitalsRom(QStringLiteral("123")));
    EXPECT_FALSE(IsAllCapitalsRom(QString()));
    EXPECT_TRUE(StartsWithCapitalRom(QStringLiteral("Āmen")));
    EXPECT_FALSE(StartsWithCapitalRom(QStringLiteral("āMEN")));
    EXPECT_FALSE(StartsWithCapitalRom(QString()));
}
