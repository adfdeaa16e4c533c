// The character data files the data step builds (build/share/Brushwell):
// they load, every syllable round-trips in every scheme, and well-known
// words and characters come out right. Missing files fail these tests.
#include <gtest/gtest.h>

#include "dictionary/chardata/CharData.h"
#include "tests/dictionary/chardata/RealCharData.h"
#include "tests/dictionary/chardata/SyllableRoundTrip.h"
#include "tests/dictionary/chardata/ScriptCases.h"
#include "tests/support/QtPrinters.h"

TEST_F(RealCharData, LoadsEveryTable)
{
    // The syllable tables have the same fixed sizes as in the small fixture, so they are compared
    // exactly. The other tables depend on the source data, and lower limits are enough to notice
    // one that is empty or cut short.
    EXPECT_EQ(Data->tblMandSyllables.RecordCount(), 2120);
    EXPECT_EQ(Data->tblCantSyllables.RecordCount(), 4170);
    EXPECT_GT(Data->tblMandChars.RecordCount(), 15000);
    EXPECT_GT(Data->tblCantChars.RecordCount(), 15000);
    EXPECT_GE(Data->tblRadicals.RecordCount(), 214);
    EXPECT_GT(Data->tblRadChars.RecordCount(), 20000);
    EXPECT_GT(Data->tblCharInfo.RecordCount(), 20000);
}

TEST_F(RealCharData, EverySyllableRoundTripsInEveryScheme)
{
    ExpectAllSyllablesRoundTrip();
}

TEST_F(RealCharData, CommonWordsConvertBetweenScripts)
{
    // Several words need a choice between forms: 后 may stay 后 or become 後, and 发 may become 發 or
    // 髮. The neighbouring character has to settle it, as in 后来 and 发展.
    ExpectScriptConversions({
        {QStringLiteral("中国"), QStringLiteral("中國")},     {QStringLiteral("汉语"), QStringLiteral("漢語")},
        {QStringLiteral("学习"), QStringLiteral("學習")},     {QStringLiteral("电脑"), QStringLiteral("電腦")},
        {QStringLiteral("广东话"), QStringLiteral("廣東話")}, {QStringLiteral("后来"), QStringLiteral("後來")},
        {QStringLiteral("发展"), QStringLiteral("發展")},     {QStringLiteral("我们"), QStringLiteral("我們")},
        {QStringLiteral("书"), QStringLiteral("書")},         {QStringLiteral("门口"), QStringLiteral("門口")},
        {QStringLiteral("谢谢"), QStringLiteral("謝謝")},     {QStringLiteral("东西"), QStringLiteral("東西")},
    });
}

TEST_F(RealCharData, WellKnownCharactersHaveTheirTypes)
{
    struct TCase {
        char16_t Char;
        bool Simplified;
        bool Traditional;
    };
    const QList<TCase> cases = {
        {u'好', true, true},  {u'中', true, true},  {u'后', true, true},  {u'人', true, true},
        {u'们', true, false}, {u'国', true, false}, {u'书', true, false}, {u'发', true, false},
        {u'們', false, true}, {u'國', false, true}, {u'後', false, true}, {u'發', false, true},
    };
    for (const TCase& c : cases) {
        const int type = Data->CharType(c.Char);
        SCOPED_TRACE(QString(QChar(c.Char)).toStdString());
        // The type is a set of bits, and a negative number would have many of them set, so the
        // checks that follow mean something only after this one.
        ASSERT_GE(type, 0);
        EXPECT_TRUE(type & ctChinese);
        EXPECT_EQ(bool(type & ctSimplified), c.Simplified);
        EXPECT_EQ(bool(type & ctTraditional), c.Traditional);
        // Characters of traditional text have Cantonese readings.
        if (c.Traditional)
            EXPECT_TRUE(type & ctCantonese);
    }
    // The characters 们 and 国 decide this: the others in the sentence are written alike in both
    // scripts and count for neither side.
    EXPECT_TRUE(HasSimplifiedOnlyChars(QStringLiteral("我们是中国人")));
    EXPECT_FALSE(HasTraditionalOnlyChars(QStringLiteral("我们是中国人")));
    EXPECT_TRUE(HasTraditionalOnlyChars(QStringLiteral("我們是中國人")));
}

TEST_F(RealCharData, WellKnownReadings)
{
    TCharCandidates slot{};
    CollectMandarinReadings(u'好', false, false, slot, 0);
    EXPECT_EQ(slot.Items[0], SyllableIdFromStored(QStringLiteral("hao3"), rsPinyinDigits));
    slot = {};
    CollectMandarinReadings(u'儿', false, true, slot, 0);
    EXPECT_EQ(slot.Items[0], SyllableIdFromStored(QStringLiteral("er2"), rsPinyinDigits));
    // OwnCount - 1 is the place of the last own candidate. The erhua is expected there and not at
    // the end of the slot, since neutral tones may follow it.
    EXPECT_EQ(slot.Items[slot.OwnCount - 1], ErhuaSyllableId);
    TBWWordArray syllables;
    CharSyllables(u'行', rsPinyinDigits, 1, syllables);
    // Real data may list further readings of 行, so only the presence of the two is checked, not
    // their order or number.
    EXPECT_TRUE(syllables.contains(SyllableIdFromStored(QStringLiteral("xing2"), rsPinyinDigits)));
    EXPECT_TRUE(syllables.contains(SyllableIdFromStored(QStringLiteral("hang2"), rsPinyinDigits)));
    CharSyllables(u'好', rsJyutping, 2, syllables);
    // The list was asked for by Jyutping, but syllable ids do not depend on the spelling, so the
    // expected one can be looked up from its Yale form.
    EXPECT_TRUE(syllables.contains(SyllableIdFromStored(QStringLiteral("hou2"), rsYaleDigits)));

    TWordCharCandidates simp{}, trad{};
    TWordReadingCandidates mand{}, cant{};
    // One call fills all four results from the simplified word; the Mandarin and Cantonese
    // syllables are then formatted separately to compare them as text.
    AnalyseSimplifiedWord(QStringLiteral("广东"), simp, trad, mand, cant);
    QString reading;
    FormatRomanization(mand.Syllables, rsPinyinDigits, reading);
    EXPECT_EQ(reading, QStringLiteral("guang3 dong1"));
    FormatRomanization(cant.Syllables, rsYaleDigits, reading);
    EXPECT_EQ(reading, QStringLiteral("gwong2 dung1"));
}

TEST_F(RealCharData, ConvertsRomanization)
{
    QString text = QStringLiteral("Zhōngguó rén");
    // The target rsNone yields the stored form: tone digits, a space between the syllables of one
    // word and an underscore where the text had a space between words. The capital letter is kept.
    EXPECT_TRUE(ConvertRomanization(text, rsPinyinMarks, rsNone));
    EXPECT_EQ(text, QStringLiteral("Zhong1 guo2_ren2"));
    text = QStringLiteral("gwong2dung1wa2");
    // The input has no separators, so the tone digits mark where syllables end. Jyutping spells
    // the last one waa2, and the output joins them with hyphens.
    EXPECT_TRUE(ConvertRomanization(text, rsYaleDigits, rsJyutping));
    EXPECT_EQ(text, QStringLiteral("gwong2-dung1-waa2"));
    // A stored reading may hold a comma between its parts, and ü is written as v.
    EXPECT_TRUE(IsValidStoredReading(QStringLiteral("ni3 hao3, lv4 se4"), rsPinyinDigits));
}
