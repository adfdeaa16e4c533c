/*
 * Stored Mandarin readings are rendered under scheme codes 0 to 3 and compared with exact texts,
 * first through the complete renderer and then through single steps of it. The table cases share
 * one parameterized test, which calls Render for the output and Marked for the expectation. Code 1
 * gives tone marks, 2 gives digits with hyphens, 3 drops the tones and 0 stays close to the stored
 * form. The step tests at the end show the intermediate texts, which helps to find the step behind
 * a failing table case.
 */
#include <gtest/gtest.h>

#include "tests/foundation/TextCases.h"

#include "foundation/romanization/MandarinRendering.h"
#include "foundation/romanization/RomanizationRenderSteps.h"

namespace {

// '#' in expectations stands for the invisible syllable boundary #31.
QString Marked(const char16_t* text)
{
    // A literal U+001F would be invisible in the source and in failure messages. The price is that
    // an expectation cannot contain a real '#'.
    return QString::fromUtf16(text).replace(u'#', QChar(0x1F));
}

QString Render(const char16_t* stored, TRomanizationScheme code, bool mark = false)
{
    QString out;
    RenderMandarinRomanization(QString::fromUtf16(stored), code, mark, out);
    return out;
}

struct TRenderCase {
    const char16_t* Stored;
    TRomanizationScheme Code;
    bool Mark;
    // Compared only after Marked has replaced the placeholders, so it must not be passed to
    // QString directly.
    const char16_t* Shown;   // '#' is #31
};

} // namespace

class MandarinRenderingCases : public testing::TestWithParam<TRenderCase> {};

TEST_P(MandarinRenderingCases, Renders)
{
    const TRenderCase& c = GetParam();
    // The cast makes the scheme code print as a number, which is needed to tell apart cases that
    // share a stored reading.
    EXPECT_EQ(Render(c.Stored, c.Code, c.Mark), Marked(c.Shown))
        << QString::fromUtf16(c.Stored).toStdString() << " code " << int(c.Code);
}

// Besides the placement of marks, these cases fix the treatment of separators. Outer spaces and a
// trailing U+001F are trimmed, '|' becomes a spaced middle dot and '~' an ellipsis. A stored
// hyphen stays and makes the apostrophe unnecessary: "Xi1-an1" gives Xī-ān, but "Xi1 an1" gives
// Xī’ān.
INSTANTIATE_TEST_SUITE_P(
    ToneMarks, MandarinRenderingCases,
    testing::Values(
        TRenderCase{u"ni3 hao3", 1, false, u"nǐhǎo"}, TRenderCase{u"liu4", 1, false, u"liù"},
        TRenderCase{u"gui4", 1, false, u"guì"}, TRenderCase{u"dou1", 1, false, u"dōu"},
        TRenderCase{u"zuo4", 1, false, u"zuò"}, TRenderCase{u"hao3", 1, false, u"hǎo"},
        TRenderCase{u"lv4", 1, false, u"lǜ"}, TRenderCase{u"LU4", 1, false, u"LÙ"},
        TRenderCase{u"Xi1 an1", 1, false, u"Xī’ān"}, TRenderCase{u"ma5", 1, false, u"ma"},
        TRenderCase{u"Wo3_xi3 huan1_he1_lv4 cha2", 1, false, u"Wǒ xǐhuān hē lǜchá"},
        TRenderCase{u"  nv3 ren2 \x1f", 1, false, u"nǚrén"},
        TRenderCase{u"Ma3 ke4 | Tu3 wen1", 1, false, u"Mǎkè · Tǔwēn"},
        TRenderCase{u"deng3 deng5 ~", 1, false, u"děngdeng …"},
        TRenderCase{u"Xi1-an1", 1, false, u"Xī-ān"},
        TRenderCase{u"tian1 e2", 1, false, u"tiān’é"}));

// An r5 after another syllable merges into it, while a lone r5 stays r. With digits the tone moves
// behind the r, so "dian3 r5" becomes dian#r3, and that boundary is present under codes 0 and 2
// even though Mark is false. Code 3 drops it.
INSTANTIATE_TEST_SUITE_P(
    Erhua, MandarinRenderingCases,
    testing::Values(TRenderCase{u"na3 r5", 1, false, u"nǎr"},
                    TRenderCase{u"na3 r5", 1, true, u"nǎ#r"},
                    TRenderCase{u"r5", 1, false, u"r"}, TRenderCase{u"er2", 1, false, u"ér"},
                    TRenderCase{u"er5", 1, false, u"er"},
                    TRenderCase{u"yi1 dian3 r5", 1, false, u"yīdiǎnr"},
                    TRenderCase{u"yi1 dian3 r5", 2, false, u"yi1-dian#r3"},
                    TRenderCase{u"yi1 dian3 r5", 0, false, u"yi1 dian#r3"},
                    TRenderCase{u"na3 r5", 3, false, u"nar"},
                    TRenderCase{u"wan2 r5_qu4", 1, false, u"wánr qù"}));

// These syllables have no vowel to carry the mark. It goes on the n or m where a form for it
// exists; otherwise the digit stays, as in m3, hm1 and ng1, so that the tone is not lost.
INSTANTIATE_TEST_SUITE_P(
    SyllabicNasals, MandarinRenderingCases,
    testing::Values(TRenderCase{u"n2", 1, false, u"ń"}, TRenderCase{u"ng2", 1, false, u"ńg"},
                    TRenderCase{u"n3", 1, false, u"ň"}, TRenderCase{u"ng4", 1, false, u"ǹg"},
                    TRenderCase{u"m2", 1, false, u"m\u0301"},
                    TRenderCase{u"m4", 1, false, u"m\u0300"},
                    TRenderCase{u"m1", 1, false, u"mˉ"}, TRenderCase{u"m3", 1, false, u"m3"},
                    TRenderCase{u"hm1", 1, false, u"hm1"}, TRenderCase{u"ng1", 1, false, u"ng1"},
                    TRenderCase{u"ng2 ma5", 1, false, u"ńgma"},
                    TRenderCase{u"m5", 1, false, u"m"}, TRenderCase{u"ng2", 3, false, u"ng"}));

// A boundary goes only where a join would otherwise be invisible: the apostrophe in Xī’ān and the
// space between words already separate syllables. Spelled letters such as OK stay together as one
// unit.
INSTANTIATE_TEST_SUITE_P(
    SyllableMarks, MandarinRenderingCases,
    testing::Values(TRenderCase{u"ni3 hao3_peng2 you5", 1, true, u"nǐ#hǎo péng#you"},
                    TRenderCase{u"Xi1 an1", 1, true, u"Xī’ān"},
                    TRenderCase{u"A A zhi4", 1, true, u"AAzhì"},
                    TRenderCase{u"ka3 la1 O K", 1, true, u"kǎ#lā#OK"},
                    // only code 1 marks syllables
                    TRenderCase{u"ni3 hao3", 3, true, u"nihao"}));

INSTANTIATE_TEST_SUITE_P(
    DigitsAndNoTones, MandarinRenderingCases,
    testing::Values(
        TRenderCase{u"ni3 hao3_peng2 you5", 2, false, u"ni3-hao3 peng2-you5"},
        TRenderCase{u"Wo3_xi3 huan1_he1_lv4 cha2", 2, false, u"Wo3 xi3-huan1 he1 lü4-cha2"},
        TRenderCase{u"Wo3_xi3 huan1_he1_lv4 cha2", 3, false, u"Woxihuanhelücha"},
        TRenderCase{u"Wo3_xi3 huan1_he1_lv4 cha2", 0, false, u"Wo3_xi3 huan1_he1_lv4 cha2"},
        TRenderCase{u"ka3 la1 O K", 2, false, u"ka3-la1-OK"},
        TRenderCase{u"ka3 la1 O K", 1, false, u"kǎlāOK"},
        TRenderCase{u"X guang1 ji1", 2, false, u"X-guang1-ji1"},
        TRenderCase{u"A A zhi4", 2, false, u"AA-zhi4"},
        TRenderCase{u" a ~ b ", 0, false, u"a_…_b"}));

// A digit counts as a tone only behind a syllable that can carry one. In "ka3 3 ge4" the first 3
// marks the a, while the second stands alone and is kept, giving kǎ3gè.
INSTANTIATE_TEST_SUITE_P(
    DigitsThatAreNoTones, MandarinRenderingCases,
    testing::Values(TRenderCase{u"ka3 3 ge4", 1, false, u"kǎ3gè"},
                    TRenderCase{u"3 ge4", 1, false, u"3gè"},
                    TRenderCase{u"4", 1, false, u"4"},
                    TRenderCase{u"5", 1, false, u"5"},
                    TRenderCase{u"2 5", 1, false, u"25"},
                    TRenderCase{u"zh3", 1, false, u"zh3"},
                    TRenderCase{u"", 1, false, u""},
                    TRenderCase{u"   ", 1, true, u""}));

TEST(RenderSteps, NormalizeRomanizationInput)
{
    QString out;
    NormalizeRomanizationInput(QStringLiteral("Lv3|Ke4"), 1, out);
    EXPECT_EQ(out, u"Lü3·Ke4");
    NormalizeRomanizationInput(QStringLiteral("a ~ b"), 1, out);
    EXPECT_EQ(out, u"a_…_b");
    NormalizeRomanizationInput(QStringLiteral("nv3 lv4 Nv Lv"), 2, out);
    EXPECT_EQ(out, u"nü3 lü4 Nü Lü");
    // Code 21 is Cantonese, where v is not a spelling of ü, so only the separators change.
    NormalizeRomanizationInput(QStringLiteral("lv4 | x"), 21, out);
    EXPECT_EQ(out, u"lv4_·_x");
    NormalizeRomanizationInput(QStringLiteral("NV3 xv"), 1, out);
    EXPECT_EQ(out, u"NV3 xv");
}

TEST(RenderSteps, InsertPinyinApostrophes)
{
    // The apostrophe replaces the space, so the length stays the same. A capital, as in "ni3 A1",
    // or a space with nothing before it leaves the text alone.
    ExpectEachInPlace({{u"Xi1 an1", u"Xi1’an1"}, {u"tian1 e2", u"tian1’e2"}, {u"a o", u"a o"},
                       {u"ni3 o ", u"ni3 o "}, {u"ni3 A1", u"ni3 A1"}, {u" an1", u" an1"},
                       {u"x o-", u"x o-"}},
                      InsertPinyinApostrophes);
}

TEST(RenderSteps, JoinLetterSyllables)
{
    ExpectEachInPlace({{u"ka3 la1 O K", u"ka3 la1-OK"}, {u"A A zhi4", u"AA zhi4"},
                       {u"X guang1 ji1", u"X guang1-ji1"}, {u"ni3 hao3", u"ni3 hao3"},
                       {u"D V D", u"DVD"}, {u"ni3_A A", u"ni3_AA"}, {u"", u""}},
                      JoinLetterSyllables);
}

TEST(RenderSteps, UnmarkLetterSyllables)
{
    // A boundary behind a single capital turns into a space, while those behind ordinary syllables
    // and at the very start remain. The text is edited in place, so t is set afresh for each case.
    QString t = Marked(u"A#A#zhì");
    UnmarkLetterSyllables(t);
    EXPECT_EQ(t, u"A A zhì");
    t = Marked(u"nǐ#hǎo");
    UnmarkLetterSyllables(t);
    EXPECT_EQ(t, Marked(u"nǐ#hǎo"));
    t = Marked(u"#a");
    UnmarkLetterSyllables(t);
    EXPECT_EQ(t, Marked(u"#a"));
}
