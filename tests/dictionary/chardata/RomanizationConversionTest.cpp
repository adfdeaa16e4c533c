// Free romanization converted to the stored form and between schemes:
// syllables run together, apostrophes, capitals, acronyms, punctuation,
// and failures that leave the text as it was.
#include <gtest/gtest.h>

#include "dictionary/chardata/RomanizationConversion.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/support/QtPrinters.h"

namespace {

class RomanizationConversion : public TSmallCharDataTest {};

struct TConversionCase {
    QString Text;
    TRomanizationScheme From, To;
    QString Expected;   // null: the conversion fails and keeps the text
};

void CheckConversions(const QList<TConversionCase>& cases)
{
    for (const TConversionCase& c : cases) {
        QString text = c.Text;
        const bool converted = ConvertRomanization(text, c.From, c.To);
        SCOPED_TRACE(c.Text.toStdString() + " from " + std::to_string(c.From) + " to " + std::to_string(c.To));
        if (c.Expected.isNull()) {
            EXPECT_FALSE(converted);
            EXPECT_EQ(text, c.Text);
        } else {
            EXPECT_TRUE(converted);
            EXPECT_EQ(text, c.Expected);
        }
    }
}

}  // namespace

TEST_F(RomanizationConversion, ToTheStoredForm)
{
    CheckConversions({
        {QStringLiteral("ni3hao3"), rsPinyinDigits, rsNone, QStringLiteral("ni3 hao3")},
        {QStringLiteral("  Ni3hao3 ma5 "), rsPinyinDigits, rsNone, QStringLiteral("Ni3 hao3_ma5")},
        {QStringLiteral("NI3HAO3"), rsPinyinDigits, rsNone, QStringLiteral("NI3 HAO3")},
        {QStringLiteral("nǐhǎo"), rsPinyinMarks, rsNone, QStringLiteral("ni3 hao3")},
        {QStringLiteral("Nǐ hǎo"), rsPinyinMarks, rsNone, QStringLiteral("Ni3_hao3")},
        {QStringLiteral("lǜshī"), rsPinyinMarks, rsNone, QStringLiteral("lv4 shi1")},
        {QStringLiteral("lu\u0308\u0300"), rsPinyinMarks, rsNone, QStringLiteral("lv4")},
        {QStringLiteral("xī'ān"), rsPinyinMarks, rsNone, QStringLiteral("xi1 an1")},
        {QStringLiteral("xī’ān"), rsPinyinMarks, rsNone, QStringLiteral("xi1 an1")},
        {QStringLiteral("xiān"), rsPinyinMarks, rsNone, QStringLiteral("xian1")},
        {QStringLiteral("yī-èr"), rsPinyinMarks, rsNone, QStringLiteral("yi1-er4")},
        {QStringLiteral("lu4lu4"), rsPinyinDigits, rsNone, QStringLiteral("lu4 lu4")},
        {QStringLiteral("nei5hou2"), rsYaleDigits, rsNone, QStringLiteral("nei5 hou2")},
        {QStringLiteral("néih hóu"), rsYaleMarks, rsNone, QStringLiteral("nei5_hou2")},
        {QStringLiteral("nei5 hou2"), rsJyutping, rsNone, QStringLiteral("nei5_hou2")},
        {QStringLiteral("joeng4"), rsJyutping, rsNone, QStringLiteral("yeung4")},
    });
}

// A front that reads as two syllables of different length is ambiguous;
// the cut is then searched, and a cut that would need an apostrophe (fāng
// àn) is taken only when written with one.
TEST_F(RomanizationConversion, AmbiguityAndApostropheCuts)
{
    CheckConversions({
        {QStringLiteral("fāngàn"), rsPinyinMarks, rsNone, QStringLiteral("fan1 gan4")},
        {QStringLiteral("fāng'àn"), rsPinyinMarks, rsNone, QStringLiteral("fang1 an4")},
        {QStringLiteral("fangan"), rsPinyinMarks, rsNone, QStringLiteral("fan5 gan5")},
        {QStringLiteral("Xīān"), rsPinyinMarks, rsNone, QStringLiteral("Xi1 an1")},
        {QStringLiteral("xi1an1"), rsPinyinDigits, rsPinyinMarks, QStringLiteral("xī’ān")},
        // Only cuts that need an apostrophe: the one with fewest syllables.
        {QStringLiteral("jiàoài"), rsPinyinMarks, rsNone, QStringLiteral("jiao4 ai4")},
        {QStringLiteral("JiǔÈr"), rsPinyinMarks, rsNone, QStringLiteral("Jiu3 er4")},
    });
}

TEST_F(RomanizationConversion, CapitalsAcronymsAndPunctuation)
{
    CheckConversions({
        // Only the first syllable of a capitalised token keeps the capital.
        {QStringLiteral("Bei3jing1"), rsPinyinDigits, rsNone, QStringLiteral("Bei3 jing1")},
        {QStringLiteral("Běijīng"), rsPinyinMarks, rsNone, QStringLiteral("Bei3 jing1")},
        // Spelled capitals at either end are letters, not syllables.
        {QStringLiteral("OK la1"), rsPinyinDigits, rsNone, QStringLiteral("O K_la1")},
        {QStringLiteral("ka3 la1 OK"), rsPinyinDigits, rsNone, QStringLiteral("ka3_la1_O K")},
        {QStringLiteral("T-xù"), rsPinyinMarks, rsNone, QStringLiteral("T-xu4")},
        // All capitals: syllables, and the result in capitals.
        {QStringLiteral("NǏ HǍO"), rsPinyinMarks, rsNone, QStringLiteral("NI3_HAO3")},
        // Punctuation becomes tokens of its own.
        {QStringLiteral("ni3hao3, ma5?"), rsPinyinDigits, rsNone, QStringLiteral("ni3 hao3 ,_ma5 ?")},
        {QStringLiteral("hǎo…"), rsPinyinMarks, rsNone, QStringLiteral("hao3 ~")},
    });
}

TEST_F(RomanizationConversion, BetweenSchemes)
{
    CheckConversions({
        {QStringLiteral("ni3hao3"), rsPinyinDigits, rsPinyinMarks, QStringLiteral("nǐ\x1fhǎo")},
        {QStringLiteral("nǐ hǎo"), rsPinyinMarks, rsPinyinDigits, QStringLiteral("ni3 hao3")},
        {QStringLiteral("nǐhǎo"), rsPinyinMarks, rsPinyinNoTones, QStringLiteral("ni-hao")},
        {QStringLiteral("huar1"), rsPinyinDigits, rsPinyinDigits, QStringLiteral("huar1")},
        // A tone after an erhua moves to the syllable before it, unless that
        // has a tone of its own.
        {QStringLiteral("hua'r1"), rsPinyinDigits, rsNone, QStringLiteral("hua1 r5")},
        {QStringLiteral("hua-r4"), rsPinyinDigits, rsPinyinMarks, QStringLiteral("huà\x1fr")},
        {QStringLiteral("hua1 r5"), rsPinyinDigits, rsNone, QStringLiteral("hua1_r5")},
        {QStringLiteral("nei5hou2"), rsYaleDigits, rsJyutping, QStringLiteral("nei5-hou2")},
        {QStringLiteral("yeung4"), rsYaleDigits, rsYaleMarks, QStringLiteral("yèuhng")},
        {QStringLiteral("joeng4 hou2"), rsJyutping, rsSidneyLau, QStringLiteral("yeung4 ho2")},
    });
}

TEST_F(RomanizationConversion, FailuresKeepTheText)
{
    QString text = QStringLiteral("anything");
    EXPECT_TRUE(ConvertRomanization(text, rsPinyinDigits, rsPinyinDigits));
    EXPECT_EQ(text, QStringLiteral("anything"));

    // Thirty hyphens between word breaks: the last mark, a word break, counts.
    text = QStringLiteral("nǐ") + QStringLiteral(" -").repeated(30) + QStringLiteral(" hǎo");
    EXPECT_TRUE(ConvertRomanization(text, rsPinyinMarks, rsNone));
    EXPECT_EQ(text, QStringLiteral("ni3_hao3"));

    const QString eleven = QStringLiteral("a1a1a1a1a1a1a1a1a1a1a1");
    const QString longRest = QString(80, u'q');
    CheckConversions({
        {QStringLiteral("ni3xyz4"), rsPinyinDigits, rsNone, QString()},
        {QStringLiteral("ni3"), rsPinyinDigits, rsYaleDigits, QString()},
        {QStringLiteral("   "), rsPinyinDigits, rsNone, QString()},
        {QString(), rsPinyinDigits, rsNone, QString()},
        {QStringLiteral(", ."), rsPinyinDigits, rsNone, QString()},   // nothing recognised
        {QStringLiteral("ni hao"), rsPinyinNoTones, rsNone, QString()},
        {QStringLiteral("ni3"), rsNone, rsPinyinDigits, QString()},
        {eleven, rsPinyinDigits, rsNone, QString()},   // more than ten syllables
        {QStringLiteral("ni3 ") + longRest, rsPinyinDigits, rsNone, QString()},
        {QStringLiteral("nǐ") + QString(30, u'_') + QString(30, u'-'), rsPinyinMarks, rsNone, QString()},
    });
}

TEST_F(RomanizationConversion, StepsKeepToTheSlots)
{
    TParsedSyllables slots{};
    bool pending = false, capital = true;
    int count = 10;
    QString token = QStringLiteral("hao3");
    EXPECT_FALSE(MatchLeadingSyllable(token, slots, 7, rsPinyinDigits, pending, capital, count));
    EXPECT_FALSE(MatchSyllableSplit(QStringLiteral("ni3hao3"), slots, 7, rsPinyinDigits, capital, count));
    count = 9;
    EXPECT_FALSE(MatchSyllableSplit(QStringLiteral("ni3hao3"), slots, 7, rsPinyinDigits, capital, count));
    EXPECT_EQ(count, 9);
    count = 8;
    EXPECT_TRUE(MatchSyllableSplit(QStringLiteral("ni3hao3"), slots, 7, rsPinyinDigits, capital, count));
    EXPECT_EQ(count, 10);
    EXPECT_EQ(slots[8].SyllableId, PinyinId("ni3"));
    EXPECT_EQ(slots[8].Capital, 1);
    EXPECT_EQ(slots[9].Capital, 0);

    // A spelled letter stays a literal; a middle dot ends the spelling.
    slots = {};
    count = 0;
    pending = true;
    token = QStringLiteral("a");
    EXPECT_TRUE(MatchLeadingSyllable(token, slots, 6, rsPinyinMarks, pending, capital, count));
    EXPECT_EQ(slots[0].SyllableId, 0);
    EXPECT_TRUE(pending);
    token = QStringLiteral("ā");
    EXPECT_TRUE(MatchLeadingSyllable(token, slots, 6, rsPinyinMarks, pending, capital, count));
    EXPECT_EQ(slots[1].SyllableId, PinyinId("a1"));
    EXPECT_FALSE(pending);
    token = QString(QChar(0x00B7));
    EXPECT_TRUE(MatchLeadingSyllable(token, slots, 6, rsPinyinMarks, pending, capital, count));
    EXPECT_FALSE(pending);
    EXPECT_TRUE(token.isEmpty());
}
