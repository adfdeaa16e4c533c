/*
 * Typed readings are turned into search keys, which hold the letters, one hyphen and then the tone
 * digits, so that letters and tones can be matched separately. Input with digits and input with
 * tone marks take different functions but must arrive at the same key when the syllables are
 * spaced alike. Wildcards pass through both, and a helper adds hyphens where syllables were typed
 * without a gap.
 */
#include <gtest/gtest.h>

#include "tests/foundation/TextCases.h"

#include "foundation/romanization/RomanizationSearchKeys.h"

TEST(SearchKeys, Numbered)
{
    // A digit directly before a letter is not taken as a tone, so "ni3hao3" keeps its first 3
    // among the letters. A wildcard also leaves a '*' among the tones, at its own position:
    // "zh?ng1 guo2" yields '*', 1 and 2.
    ExpectEach({{u"ni3 hao3", u"nihao-33"},
                {u"n", u"n-"},
                {u"", u"-"},
                {u"*", u"*-"},
                {u"ni3hao3", u"ni3hao-3"},
                {u"zh?ng1 guo2", u"zh?ngguo-*12"},
                {u"?i3", u"?i-*3"},
                {u"ni3 hao*", u"nihao*-3*"},
                {u"ni3 hao3 ", u"nihao -33"},
                {u"ni3-", u"ni-3"},
                {u"lei6_si6\x1fnei5", u"leisinei-665"},
                {u"a … b1", u"ab-1"},
                {u"12", u"1-2"}},
               NumberedRomToSearchKey);
}

TEST(SearchKeys, NumberedToneDigitsStopAtTen)
{
    QString key;
    // Twelve syllables give twelve letters but only ten digits; the 5 and 6 of the last two are
    // dropped.
    NumberedRomToSearchKey(QStringLiteral("a1 b2 c3 d4 e5 f6 g1 h2 i3 j4 k5 l6"), key);
    EXPECT_EQ(key, u"abcdefghijkl-1234561234");
}

TEST(SearchKeys, Toned)
{
    ExpectEach({{u"nǐhǎo", u"nihao-33"},
                {u"ma", u"ma-"},
                {u"Lǜ", u"Lü-4"},
                {u"zh?ng guó", u"zh?ngguo-*2"},
                {u"ńg", u"ng-2"},
                {u"mˉ", u"m-1"},
                {u"Xī-ān", u"Xian-11"}},
               TonedRomToSearchKey);
}

// A reading typed with tone marks and spaces finds the same index row as the
// same reading typed with digits.
TEST(SearchKeys, TonedAndNumberedAgreeOnSpaces)
{
    struct TRow {
        const char16_t* Toned;
        const char16_t* Numbered;
    };
    const TRow rows[] = {
        {u"nǐ hǎo", u"ni3 hao3"},
        {u"péng you", u"peng2 you"},
        {u"Běijīng Dà xué", u"Bei3 jing1_Da4 xue2"},
        {u"zh* guó", u"zh* guo2"},
    };
    for (const TRow& r : rows) {
        QString toned, numbered;
        TonedRomToSearchKey(QString::fromUtf16(r.Toned), toned);
        NumberedRomToSearchKey(QString::fromUtf16(r.Numbered), numbered);
        EXPECT_EQ(toned, numbered) << QString::fromUtf16(r.Toned).toStdString();
    }
}

TEST(SearchKeys, Hyphenate)
{
    // The hyphen goes behind a digit that follows a letter, so "3ge4" is unchanged and "a12b" is
    // split after the 1.
    ExpectEach({{u"ni3hao3", u"ni3-hao3"},
                {u"ni3 hao3", u"ni3- hao3"},
                {u"3ge4", u"3ge4"},
                {u"a12b", u"a1-2b"},
                {u"", u""}},
               HyphenateNumberedSyllables);
    // Hyphenating first is what turns the inner 3 into a tone; without it the key would be
    // ni3hao-3.
    QString key, hyphenated;
    HyphenateNumberedSyllables(QStringLiteral("ni3hao3"), hyphenated);
    NumberedRomToSearchKey(hyphenated, key);
    EXPECT_EQ(key, u"nihao-33");
}

TEST(SearchKeys, IsRomSearchKey)
{
    struct TRow {
        const char16_t* Text;
        bool Key;
    };
    const TRow rows[] = {
        {u"nihao-33", true}, {u"ni-hao", false}, {u"a-b-1", false}, {u"nǐ-3", false},
        {u"-", true},        {u"", false},       {u"nihao", false}, {u"ni*-*3?", true},
        {u"ab-", true},      {u"a-12345", false}, {u"lü-4", false},
    };
    for (const TRow& r : rows)
        EXPECT_EQ(IsRomSearchKey(QString::fromUtf16(r.Text)), r.Key)
            << QString::fromUtf16(r.Text).toStdString();
}
