/*
 * Checks how stored Cantonese readings, Yale with tone digits, are shown in each scheme and
 * converted between schemes. Code 0 keeps the stored form, 21 is Yale with tone marks, 22 Yale
 * with digits and 23 Yale without tones; 24 and 25 are the Sidney Lau pair with and without
 * digits, 26 and 27 the Jyutping pair. The later cases go down to the steps beneath: turning marks
 * into digits and back, and the syllable tools. Those tools edit a character buffer in place and
 * cannot change its length.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "tests/foundation/TextCases.h"

#include "foundation/romanization/CantoneseRendering.h"
#include "foundation/romanization/SyllableTables.h"
#include "foundation/romanization/YaleToneMarks.h"

namespace {

QString Render(const char16_t* stored, TRomanizationScheme code)
{
    QString out;
    RenderCantoneseRomanization(QString::fromUtf16(stored), code, out);
    return out;
}

// The conversion works in place, so it gets a copy and the caller's text stays as it was.
QString Convert(const QString& text, TRomanizationScheme from, TRomanizationScheme to)
{
    QString t = text;
    ConvertCantoneseScheme(t, from, to);
    return t;
}

} // namespace

TEST(RenderCantonese, EveryScheme)
{
    struct TRow {
        TRomanizationScheme Code;
        const char16_t* Shown;
    };
    // One reading in all codes. The outer blanks go everywhere; the inner blank becomes a hyphen
    // in all codes but 0.
    const TRow rows[] = {
        {0, u"nei5 hou2"},  {21, u"néih-hóu"}, {22, u"nei5-hou2"}, {23, u"nei-hou"},
        {24, u"nei5-ho2"},  {25, u"nei-ho"},   {26, u"nei5-hou2"}, {27, u"nei-hou"},
    };
    for (const TRow& r : rows)
        EXPECT_EQ(Render(u" nei5 hou2 ", r.Code), QString::fromUtf16(r.Shown)) << int(r.Code);
}

TEST(RenderCantonese, Readings)
{
    struct TRow {
        const char16_t* Stored;
        TRomanizationScheme Code;
        const char16_t* Shown;
    };
    // Separators change meaning on display: a blank becomes a hyphen, an underscore a space, a bar
    // a middle dot, and a double hyphen shrinks to one. Single letters such as O K join. In code
    // 21 the low tones 4 to 6 put an h after the vowels, so sik6 becomes sihk, and tone 4 adds a
    // grave accent as well, so yu4 becomes yùh.
    const TRow rows[] = {
        {u"sik6 faan6", 21, u"sihk-faahn"},
        {u"gwong2 dung1 wa2", 26, u"gwong2-dung1-waa2"},
        {u"Gwong2 dung1_wa2", 21, u"Gwóng-dūng wá"},
        {u"Gwong2 dung1_wa2", 22, u"Gwong2-dung1 wa2"},
        {u"yu4 cheung4", 21, u"yùh-chèuhng"},
        {u"jyu6 syu1 yat1", 24, u"jue6-sue1-yat1"},
        {u"jyu6 syu1 yat1", 26, u"zyu6-syu1-jat1"},
        {u"jyu6 syu1 yat1", 27, u"zyu-syu-jat"},
        {u"Chan4 Daai6 Man4", 26, u"Can4-Daai6-Man4"},
        {u"deu6 eu1", 24, u"deuh6-euh1"},
        {u"deu6 eu1", 26, u"doe6-oe1"},
        {u"ka1 la1 O K", 22, u"ka1-la1-OK"},
        {u"ka1 la1 O K", 21, u"kā-lā-OK"},
        {u"hei3--kek6", 22, u"hei3-kek6"},
        {u"Lei5 | Siu2 lung4", 21, u"Léih · Síu-lùhng"},
        // syllabic nasals
        {u"ng4", 21, u"ng4"},
        {u"ng5", 21, u"ńgh"},
        {u"ng6", 21, u"ngh"},
        {u"m4", 21, u"m\u0300h"},
        {u"hm1", 21, u"hmˉ"},
        {u"m5", 21, u"mh"},
        {u"m2", 21, u"m\u0301"},
        // a tone-h syllable rebuilds the text and keeps spaces between letters
        {u"m4 A B", 21, u"m\u0300h-A-B"},
    };
    for (const TRow& r : rows)
        EXPECT_EQ(Render(r.Stored, r.Code), QString::fromUtf16(r.Shown))
            << QString::fromUtf16(r.Stored).toStdString() << " code " << int(r.Code);
}

TEST(ConvertCantoneseScheme, SameCodeLeavesTheText)
{
    // Equal codes must bypass the conversion: run through code 24, hou would be respelled ho and
    // the blank would become a hyphen.
    const QString text = QStringLiteral("nei5 hou2_Chan4 -x");
    for (TRomanizationScheme code : {0, 21, 22, 24, 27})
        EXPECT_EQ(Convert(text, code, code), text);
}

TEST(ConvertCantoneseScheme, BetweenDisplaySchemes)
{
    EXPECT_EQ(Convert(QStringLiteral("Néih hóu"), 21, 22), u"Nei5-hou2");
    EXPECT_EQ(Convert(QStringLiteral("jat1 zi6"), 26, 22), u"yat1-ji6");
    EXPECT_EQ(Convert(QStringLiteral("zyu6"), 26, 24), u"jue6");
    // In a scheme with digits a syllable without one is passed on as it stands, so boh stays. From
    // the toneless code 25 below, the same boh is converted to bo.
    EXPECT_EQ(Convert(QStringLiteral("jue6 boh"), 24, 26), u"zyu6-boh");
    EXPECT_EQ(Convert(QStringLiteral("jyu"), 27, 23), u"yu");
    EXPECT_EQ(Convert(QStringLiteral("jyu boh"), 25, 27), u"zyu-bo");
    EXPECT_EQ(Convert(QStringLiteral("néih hóu"), 21, 26), u"nei5-hou2");
}

// Every Yale syllable with every tone survives the way to each display
// scheme and back.
TEST(ConvertCantoneseScheme, EverySyllableRoundTrips)
{
    const TRomanizationScheme toned[] = {21, 24, 26};
    int checked = 0;
    for (const QString& syllable : YaleSyllables()) {
        const bool hasVowel = std::any_of(syllable.cbegin(), syllable.cend(), [](QChar ch) {
            return QStringLiteral("aeiou").contains(ch);
        });
        for (char16_t tone = u'1'; tone <= u'6'; ++tone) {
            const QString stored = syllable + QChar(tone);
            for (TRomanizationScheme code : toned) {
                if (code == 21 && !hasVowel)
                    continue;   // syllabic nasals: see RenderCantonese.Readings
                const QString shown = Convert(stored, 0, code);
                // Goes back to 22 rather than 0; for a single syllable without separators the two
                // read the same.
                EXPECT_EQ(Convert(shown, code, 22), stored) << stored.toStdString() << " code "
                                                           << int(code);
                ++checked;
            }
        }
        // These codes drop the tone, which no way back could restore, so the trip starts and ends
        // at toneless Yale.
        for (TRomanizationScheme code : {25, 27})
            EXPECT_EQ(Convert(Convert(syllable, 23, code), code, 23), syllable);
    }
    // Guards against loops that check nothing. 695 syllables with 6 tones and 3 codes make 12510
    // trips, less 6 for each syllable without a vowel, which skips code 21.
    EXPECT_GT(checked, 12000);
}

TEST(YaleMarksToDigits, MarksAndToneH)
{
    // The h is dropped only where it marks a low tone: chìh gives chi4, but hāh has the mark of
    // tone 1 and keeps its last h. A syllable with neither mark nor tone h counts as tone 3, so
    // even OK becomes OK3.
    ExpectEachInPlace({{u"Néih hóu", u"Nei5 hou2"},
                       {u"chìh", u"chi4"},
                       {u"hāh", u"hah1"},
                       {u"sihk faahn", u"sik6 faan6"},
                       {u"ńgh", u"ng5"},
                       {u"m\u0300h", u"m4"},
                       {u"hmˉ", u"hm1"},
                       {u"Chèuhng", u"Cheung4"},
                       {u"OK", u"OK3"},
                       {u"a  b", u"a3  b3"}},
                      YaleMarksToDigits);
}

TEST(YaleDigitsToMarks, SingleLettersJoin)
{
    ExpectEachInPlace({{u"ka1 la1 O K", u"kā lā OK"},
                       {u"nei5 hou2", u"néih hóu"},
                       {u"ng4", u"ng4"},
                       {u"A", u"A"}},
                      YaleDigitsToMarks);
}

TEST(YaleSyllableTools, InsertToneH)
{
    // The trailing digit makes room for the h: in sik6 the k moves to the digit's place and the h
    // goes after the vowel, so four characters stay four.
    const auto inserted = [](const char16_t* text) {
        QString t = QString::fromUtf16(text);
        InsertToneH(t.data(), int(t.size()));
        return t;
    };
    EXPECT_EQ(inserted(u"sik6"), u"sihk");
    EXPECT_EQ(inserted(u"fàan4"), u"fàahn");
    EXPECT_EQ(inserted(u"ńg5"), u"ńgh");
    EXPECT_EQ(inserted(u"yù4"), u"yùh");
    // With no small vowel found, the h simply takes the place of the digit at the end.
    EXPECT_EQ(inserted(u"An6"), u"Anh");   // capital vowels are not looked at
    // Has no expectation; a null buffer must just return, even with a length of 3.
    InsertToneH(nullptr, 3);
}

TEST(YaleSyllableTools, FindToneHAndMarks)
{
    QString t = QStringLiteral("chi");
    EXPECT_FALSE(FindYaleToneH(t.data(), 3, true));
    t = QStringLiteral("Chih");
    // With true as the last argument the h found is overwritten by a null character, since the
    // buffer cannot shrink.
    EXPECT_TRUE(FindYaleToneH(t.data(), 4, true));
    EXPECT_EQ(t, QStringLiteral("Chi") + QChar());
    t = QStringLiteral("hoi");
    EXPECT_FALSE(FindYaleToneH(t.data(), 3, false));   // an initial h is no tone h
    EXPECT_FALSE(FindYaleToneH(t.data(), 0, false));

    t = QStringLiteral("gwong");
    EXPECT_TRUE(MarkFirstVowel(t.data(), 5, 2));
    EXPECT_EQ(t, u"gwóng");
    // Without a vowel the accent goes on the n. Tone 4 on ng is refused below and the text left
    // alone, in line with ng4 keeping its digit when rendered.
    t = QStringLiteral("Ng");
    EXPECT_TRUE(MarkFirstVowel(t.data(), 2, 2));
    EXPECT_EQ(t, u"Ńg");
    t = QStringLiteral("ng");
    EXPECT_FALSE(MarkFirstVowel(t.data(), 2, 4));
    EXPECT_EQ(t, u"ng");

    t = QStringLiteral("nÉi");
    // Returns the tone and takes its mark off: É turns into a plain E, while a free-standing
    // macron is replaced by a null character. 0 stands for no mark found, and also for a null
    // buffer.
    EXPECT_EQ(ToneOfSyllable(t.data(), 3, true, true), 2);
    EXPECT_EQ(t, u"nEi");
    t = QStringLiteral("mˉ");
    EXPECT_EQ(ToneOfSyllable(t.data(), 2, true, true), 1);
    EXPECT_EQ(t, QStringLiteral("m") + QChar());
    t = QStringLiteral("ma");
    EXPECT_EQ(ToneOfSyllable(t.data(), 2, true, true), 0);
    EXPECT_EQ(ToneOfSyllable(nullptr, 2, true, true), 0);
}
