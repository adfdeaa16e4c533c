// Words built from characters: the Cantonese reading of a traditional word
// from its Mandarin syllables, the annotation of an unknown word, and the
// empty texts of a document word.
#include <QStringList>
#include <gtest/gtest.h>

#include "dictionary/chardata/CharReadings.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/WordByChars.h"
#include "tests/dictionary/WordCharData.h"
#include "tests/support/QtPrinters.h"

namespace {

class WordByChars : public TWordCharDataTest {};

TParsedSyllables Pinyin(const QString& reading)
{
    TParsedSyllables syllables;
    ParseRomanization(reading, syllables, rsPinyinDigits, 0);
    return syllables;
}

TBWDocFormat Format(quint8 charSet, TRomanizationScheme scheme)
{
    TBWDocFormat format{};
    format.CharacterSet = charSet;
    format.Romanization = scheme;
    return format;
}

TWordInfo Info(const QString& simplified, const QString& traditional)
{
    TWordInfo info;
    info.Items[wiSimplified].Text = simplified;
    info.Items[wiTraditional].Text = traditional;
    return info;
}

// A document word as plain texts; the setters it was given are logged.
class TPlainDocWord : public TDocWordTexts {
public:
    TPlainDocWord(const QString& simplified, const QString& traditional, const QString& mandarin,
                  const QString& cantonese)
        : m_texts{simplified, traditional, mandarin, cantonese}
    {
    }
    const QString& Simplified() const override { return m_texts[0]; }
    void SetSimplified(const QString& value) override { Set(0, value); }
    const QString& Traditional() const override { return m_texts[1]; }
    void SetTraditional(const QString& value) override { Set(1, value); }
    const QString& MandarinReading() const override { return m_texts[2]; }
    void SetMandarinReading(const QString& value) override { Set(2, value); }
    const QString& CantoneseReading() const override { return m_texts[3]; }
    void SetCantoneseReading(const QString& value) override { Set(3, value); }

    QStringList Texts() const { return m_texts; }
    QStringList SetLog;   // which texts were set, in order

private:
    void Set(int i, const QString& value)
    {
        m_texts[i] = value;
        SetLog << QStringList{"simplified", "traditional", "mandarin", "cantonese"}[i];
    }
    QStringList m_texts;
};

}  // namespace

TEST_F(WordByChars, CantoneseReadingFollowsTheMandarinSyllables)
{
    struct TCase {
        QString Traditional;
        QString Pinyin;
        QString Reading;
        bool Ambiguous;
    };
    const QList<TCase> cases = {
        {u"銀行"_qs, u"yin2 hang2"_qs, u"ngan4 hong4"_qs, false},
        {u"行"_qs, u"xing2"_qs, u"hang4"_qs, false},
        {u"行"_qs, u"heng2"_qs, u"haang4"_qs, true},   // linked to none of three readings
        {u"銀行"_qs, u"Yin2-hang2_ren2"_qs, u"Ngan4-hong4"_qs, false},
        {u"A後"_qs, u"A hou4"_qs, u"A hau6"_qs, false},
        {u"好中"_qs, u"hao3 zhong1"_qs, u"? jung1"_qs, false},
        // Fewer syllables than characters: the second character has no hint.
        {u"銀行"_qs, u"yin2"_qs, u"ngan4 haang4"_qs, true},
        // Only ten characters are read.
        {u"銀銀銀銀銀銀銀銀銀銀銀銀"_qs, QStringList(12, u"yin2"_qs).join(u' '),
         QStringList(10, u"ngan4"_qs).join(u' '), false},
    };
    for (const TCase& c : cases) {
        bool ambiguous = !c.Ambiguous;
        QString reading;
        CantoneseReadingFromMandarin(c.Traditional, Pinyin(c.Pinyin), ambiguous, reading);
        EXPECT_EQ(reading, c.Reading) << c.Traditional.toStdString();
        EXPECT_EQ(ambiguous, c.Ambiguous) << c.Traditional.toStdString();
    }
}

TEST_F(WordByChars, AnnotationConvertsTheScriptAndBuildsTheTargetReading)
{
    struct TCase {
        QString Simplified, Traditional;
        TBWDocFormat Source, Target;
        QString CharSuffix, ReadingSuffix;
        QStringList Items;   // simplified, traditional, Mandarin, Cantonese
    };
    const QString join = QString(QChar(0x1F));   // syllable boundary of Pinyin with tone marks
    const QList<TCase> cases = {
        {u"银行"_qs, u""_qs, Format(1, rsNone), Format(1, rsPinyinMarks), {}, {},
         {u"银行"_qs, u"銀行"_qs, u"yín"_qs + join + u"xíng"_qs, {}}},
        {u"后"_qs, u""_qs, Format(1, rsNone), Format(1, rsPinyinDigits), {}, {},
         {u"后"_qs, u"後"_qs, u"hou4"_qs, {}}},
        {u""_qs, u"銀行"_qs, Format(2, rsNone), Format(2, rsJyutping), {}, {},
         {u"银行"_qs, u"銀行"_qs, {}, u"ngan4 haang4"_qs}},
        // Both scripts: the traditional text is converted again (干 reads gan4 first).
        {u"干"_qs, u"乾"_qs, Format(1, rsNone), Format(1, rsYaleDigits), {}, u" ge3"_qs,
         {u"干"_qs, u"幹"_qs, {}, u"gon3 ge3"_qs}},
        {u"中好"_qs, u""_qs, Format(1, rsNone), Format(1, rsYaleDigits), {}, {},
         {u"中好"_qs, u"中好"_qs, {}, u"jung1 ?"_qs}},
        // The same scheme: the scripts and the suffix, no reading.
        {u"后"_qs, u""_qs, Format(1, rsPinyinMarks), Format(1, rsPinyinMarks), u"们"_qs, u"men"_qs,
         {u"后们"_qs, u"後"_qs, {}, {}}},
        {u"后"_qs, u""_qs, Format(2, rsNone), Format(2, rsNone), u"們"_qs, {}, {u"后"_qs, u"後們"_qs, {}, {}}},
        // A scheme of neither language builds no reading.
        {u"后"_qs, u""_qs, Format(1, rsNone), Format(1, rsUnknownName), {}, {}, {u"后"_qs, u"後"_qs, {}, {}}},
    };
    for (const TCase& c : cases) {
        TWordInfo info = Info(c.Simplified, c.Traditional);
        FillWordInfoByChars(info, c.Source, c.Target, c.CharSuffix, c.ReadingSuffix);
        const QStringList items = {info.Items[0].Text, info.Items[1].Text, info.Items[2].Text, info.Items[3].Text};
        EXPECT_EQ(items, c.Items) << (c.Simplified + c.Traditional).toStdString();
    }
}

TEST_F(WordByChars, AnnotationLeavesWordsItCannotBuildAlone)
{
    const QList<QStringList> words = {
        {u"中中中中中中中中中中中"_qs, u""_qs},   // eleven characters
        {u""_qs, u"中中中中中中中中中中中"_qs},
        {u"abc"_qs, u""_qs},                   // no ideograph
        {u""_qs, u""_qs},
    };
    for (const QStringList& w : words) {
        TWordInfo info = Info(w[0], w[1]);
        FillWordInfoByChars(info, Format(1, rsNone), Format(1, rsPinyinDigits), u"x"_qs, u"y"_qs);
        EXPECT_EQ(QStringList({info.Items[0].Text, info.Items[1].Text, info.Items[2].Text}),
                  QStringList({w[0], w[1], QString()}));
    }
}

TEST_F(WordByChars, DocumentWordGetsOnlyItsEmptyTextsInStoredForm)
{
    struct TCase {
        QStringList Texts;   // simplified, traditional, Mandarin, Cantonese
        quint8 Script;
        TRomanizationScheme Scheme1, Scheme2;
        QStringList Filled;
        QStringList Set;
    };
    const QList<TCase> cases = {
        {{u"银行"_qs, {}, {}, {}}, 1, rsPinyinMarks, rsYaleMarks,
         {u"银行"_qs, u"銀行"_qs, u"yin2 xing2"_qs, u"ngan4 haang4"_qs}, {"traditional", "mandarin", "cantonese"}},
        // A reading the word has stays; stored Pinyin writes ü as v.
        {{u"女"_qs, {}, u"nu:3"_qs, {}}, 1, rsPinyinDigits, rsNone, {u"女"_qs, u"女"_qs, u"nu:3"_qs, {}},
         {"traditional"}},
        {{u"女"_qs, {}, {}, {}}, 1, rsPinyinDigits, rsNone, {u"女"_qs, u"女"_qs, u"nv3"_qs, {}},
         {"traditional", "mandarin"}},
        // Cantonese first; the second scheme adds the Mandarin reading.
        {{{}, u"後"_qs, {}, u"hau6"_qs}, 2, rsJyutping, rsPinyinMarks, {u"后"_qs, u"後"_qs, u"hou4"_qs, u"hau6"_qs},
         {"simplified", "mandarin"}},
        {{{}, u"後"_qs, {}, {}}, 2, rsYaleDigits, rsYaleMarks, {u"后"_qs, u"後"_qs, {}, u"hau6"_qs},
         {"simplified", "cantonese"}},
        {{u"AB"_qs, {}, {}, {}}, 1, rsPinyinMarks, rsYaleMarks, {u"AB"_qs, {}, {}, {}}, {}},
    };
    for (const TCase& c : cases) {
        TPlainDocWord word(c.Texts[0], c.Texts[1], c.Texts[2], c.Texts[3]);
        FillDocWordByChars(word, c.Script, c.Scheme1, c.Scheme2);
        EXPECT_EQ(word.Texts(), c.Filled) << c.Texts.join(u'|').toStdString();
        EXPECT_EQ(word.SetLog, c.Set) << c.Texts.join(u'|').toStdString();
    }
}
