/*
 * Checks what the dictionary derives from an entry's stored readings: tone digits, parts and
 * syllables, segmentation preference, and rendered Mandarin or Cantonese text. Each test adds its
 * own entries through the fixture and queries them by the number Add returns. Number 99 stands for
 * an entry that does not exist, and the queries given it must return a harmless default rather
 * than fail.
 */
#include "tests/dictionary/OrderFixture.h"

#include "foundation/romanization/MandarinRendering.h"
#include "foundation/settings/Options.h"

namespace {

using EntryReadings = OrderFixture;
using T = TPinyinTones;

TEST_F(EntryReadings, PinyinTones)
{
    // Tones are given only when the syllables match the headword's characters in number: three
    // syllables for 你好 leave every slot 0. A syllable without a digit, like "me", also gives 0.
    // Slots not listed in Expected are 0.
    const struct {
        const char16_t* Headword;
        const char* Pinyin;
        T Expected;
    } cases[] = {
        {u"你好", "ni3 hao3", {3, 3}},
        {u"你好", "ni3 hao3 ma5", {}},
        {u"北京大学", "Bei3 jing1-da4 xue2", {3, 1, 4, 2}},
        {u"什么", "shen2 me", {2, 0}},
        {u"你好", "ni3_hao3", {3, 3}},
        {u"一二三四五六七八九十", "yi1 er4 san1 si4 wu3 liu4 qi1 ba1 jiu3 shi2", {1, 4, 1, 4, 3, 4, 1, 1, 3, 2}},
        {u"好", "", {}},
    };
    for (const auto& c : cases) {
        const int entry = Add({c.Headword, c.Headword, c.Pinyin});
        T tones;
        // No expected tone is 9, so a slot the call failed to overwrite shows up in the
        // comparison.
        tones.fill(9);
        Dict.GetPinyinTones(entry, tones);
        EXPECT_EQ(tones, c.Expected) << c.Pinyin;
    }
    T tones;
    tones.fill(9);
    Dict.GetPinyinTones(99, tones);
    EXPECT_EQ(tones, T{});
}

TEST_F(EntryReadings, PartsAndSyllables)
{
    // Both '-' and '_' separate parts, while a space only separates syllables. This reading has
    // the parts "Bei3 jing1" and "da4 xue2", and jia3_yi3-bing3 has three parts of one syllable.
    const int beida = Add({u"北京大学", u"北京大學", "Bei3 jing1-da4 xue2"});
    const int plain = Add({u"你好", u"你好", "ni3 hao3"});
    const int three = Add({u"甲乙丙", u"甲乙丙", "jia3_yi3-bing3"});
    EXPECT_TRUE(Dict.HasPartSeparators(beida));
    EXPECT_FALSE(Dict.HasPartSeparators(plain));
    EXPECT_FALSE(Dict.HasPartSeparators(99));
    EXPECT_EQ(Dict.CountPinyinParts(beida), 2);
    EXPECT_EQ(Dict.CountPinyinParts(plain), 1);
    EXPECT_EQ(Dict.CountPinyinParts(three), 3);
    EXPECT_EQ(Dict.CountPinyinParts(99), 1);
    EXPECT_EQ(Dict.CountPartSyllables(beida, 1), 2);
    EXPECT_EQ(Dict.CountPartSyllables(beida, 2), 2);
    // Part numbers start at 1. Past the last part the answer is 1, but part 0 and an unknown entry
    // give 0.
    EXPECT_EQ(Dict.CountPartSyllables(beida, 3), 1);
    EXPECT_EQ(Dict.CountPartSyllables(beida, 0), 0);
    EXPECT_EQ(Dict.CountPartSyllables(99, 1), 0);
    EXPECT_EQ(Dict.CountPartSyllables(plain, 1), 2);
    EXPECT_EQ(Dict.CountPartSyllables(three, 2), 1);
}

TEST_F(EntryReadings, SegmentationPreferences)
{
    // Frequency counts only for segNormal: often or very often favours an entry, rare disfavours
    // it. segAlways and segNever decide by themselves at normal frequency, and segCanSuffix stays
    // neutral even when often or rare.
    const struct {
        quint8 Type;
        quint8 Frequency;
        bool Favoured;
        bool Disfavoured;
    } cases[] = {
        {segAlways, sfNormal, true, false},   {segNormal, sfOften, true, false},
        {segNormal, sfVeryOften, true, false}, {segNormal, sfRare, false, true},
        {segNever, sfNormal, false, true},    {segNormal, sfNormal, false, false},
        {segCanSuffix, sfOften, false, false}, {segCanSuffix, sfRare, false, false},
    };
    for (const auto& c : cases) {
        const int entry = Add({u"好", u"好", "hao3"});
        Dict.SetSegType(entry, c.Type);
        Dict.SetSegFrequency(entry, c.Frequency);
        EXPECT_EQ(Dict.IsSegFavoured(entry), c.Favoured) << int(c.Type) << " " << int(c.Frequency);
        EXPECT_EQ(Dict.IsSegDisfavoured(entry), c.Disfavoured) << int(c.Type) << " " << int(c.Frequency);
    }
    EXPECT_FALSE(Dict.IsSegFavoured(99));
    EXPECT_FALSE(Dict.IsSegDisfavoured(99));
}

TEST_F(EntryReadings, ReadingBySchemeLanguage)
{
    const int entry = Add({u"你好", u"你好", "ni3 hao3", "nei5 hou2"});
    QString expected;
    RenderMandarinRomanization(QStringLiteral("ni3 hao3"), 1, true, expected);
    QString text;
    Dict.GetReading(entry, 1, text);
    EXPECT_EQ(text, expected);
    QString cantonese;
    Dict.GetCantoneseReading(entry, 22, cantonese);
    Dict.GetReading(entry, 22, text);
    EXPECT_EQ(text, cantonese);
    EXPECT_FALSE(text.isEmpty());
    // These numbers belong to neither language's schemes. The text still holds the Cantonese
    // reading when scheme 0 is asked, so the call has to clear it, not just leave it alone.
    for (quint8 scheme : {0, 4, 20, 28, 99}) {
        Dict.GetReading(entry, scheme, text);
        EXPECT_TRUE(text.isEmpty()) << int(scheme);
    }
    Dict.GetReading(99, 1, text);
    EXPECT_TRUE(text.isEmpty());
    Dict.GetMandarinReading(99, 2, text);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(EntryReadings, MandarinReadingWithToneChanges)
{
    const int entry = Add({u"一个", u"一個", "yi1 ge4"});
    // The options outlive this test, so the setting is put back at the end. The loop uses EXPECT,
    // which does not return early and skip that.
    const quint8 saved = GetOptions()->YiBuTones;
    // The tone change comes before rendering: mode 1 turns yi1 into yi2 ahead of ge4, and the
    // result must equal yi2 ge4 rendered in scheme 2.
    for (const auto& [mode, stored] : {std::pair{0, "yi1 ge4"}, {1, "yi2 ge4"}}) {
        GetOptions()->YiBuTones = quint8(mode);
        QString expected;
        RenderMandarinRomanization(QString::fromLatin1(stored), 2, true, expected);
        QString text;
        Dict.GetMandarinReading(entry, 2, text);
        EXPECT_EQ(text, expected) << mode;
    }
    GetOptions()->YiBuTones = saved;
}

} // namespace
