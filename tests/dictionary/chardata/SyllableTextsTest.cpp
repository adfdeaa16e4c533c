// Syllable texts and ids in every scheme, mapping between schemes and the
// check of stored readings, over the generated syllable tables.
#include <gtest/gtest.h>

#include "dictionary/chardata/SyllableTexts.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/dictionary/chardata/SyllableRoundTrip.h"
#include "tests/support/QtPrinters.h"

namespace {

// Checks the two-way conversion between syllable ids and their spellings. An id belongs to
// Mandarin or Cantonese, and the scheme decides only how it is written, so PinyinId and YaleId let
// the cases name an id by a readable key instead of a number. Display spelling and stored spelling
// are tested apart, because they accept and produce different texts. Most tests walk a table of
// cases and print the failing input. Mapping and validation follow, and the last test hands over
// to a shared round-trip check.
class SyllableTexts : public TSmallCharDataTest {};

}  // namespace

TEST_F(SyllableTexts, TextOfAnIdInEveryScheme)
{
    struct TCase {
        quint16 Id;
        TRomanizationScheme Scheme;
        QString Expected;
    };
    // The keys use v and a tone digit, while the expected texts are display spellings: lv4 shows
    // as lü4. The neutral tone has no mark, so ma5 becomes plain ma. One Cantonese id serves the
    // Yale, Sidney Lau and Jyutping columns: hou2 is ho2 in Sidney Lau, and yeung4 is joeng4 in
    // Jyutping. A scheme of the other language, no scheme, id 0 and an id beyond the table give an
    // empty text.
    const QList<TCase> cases = {
        {PinyinId("hao3"), rsPinyinMarks, QStringLiteral("hǎo")},
        {PinyinId("hao3"), rsPinyinDigits, QStringLiteral("hao3")},
        {PinyinId("hao3"), rsPinyinNoTones, QStringLiteral("hao")},
        {PinyinId("lv4"), rsPinyinDigits, QStringLiteral("lü4")},
        {PinyinId("ma5"), rsPinyinMarks, QStringLiteral("ma")},
        {ErhuaSyllableId, rsPinyinMarks, QStringLiteral("r")},
        {ErhuaSyllableId, rsPinyinDigits, QStringLiteral("r5")},
        {ErhuaSyllableId, rsPinyinNoTones, QStringLiteral("r")},
        {YaleId("hou2"), rsYaleMarks, QStringLiteral("hóu")},
        {YaleId("hou2"), rsYaleDigits, QStringLiteral("hou2")},
        {YaleId("hou2"), rsYaleNoTones, QStringLiteral("hou")},
        {YaleId("hou2"), rsSidneyLau, QStringLiteral("ho2")},
        {YaleId("yeung4"), rsJyutping, QStringLiteral("joeng4")},
        {YaleId("yeung4"), rsJyutpingNoTones, QStringLiteral("joeng")},
        {ErhuaSyllableId, rsYaleDigits, QString()},
        {PinyinId("hao3"), rsNone, QString()},
        {0, rsPinyinDigits, QString()},
        {9999, rsPinyinDigits, QString()},
    };
    // One string is reused for all cases, so an empty result must really be written: before the
    // erhua syllable is asked for in Yale, text still holds joeng from the previous case.
    QString text;
    for (const TCase& c : cases) {
        SyllableText(c.Id, c.Scheme, text);
        EXPECT_EQ(text, c.Expected) << c.Id << " in scheme " << int(c.Scheme);
    }
}

TEST_F(SyllableTexts, StoredTextUsesVAndCapitals)
{
    // The stored form takes only the language from the scheme. Tone digits appear even under
    // schemes with marks or without tones, and a Jyutping request still gives the Yale spelling.
    // The flag capitalises the first letter.
    QString text;
    StoredSyllableText(PinyinId("lv4"), rsPinyinMarks, false, text);
    EXPECT_EQ(text, QStringLiteral("lv4"));
    StoredSyllableText(PinyinId("hao3"), rsPinyinNoTones, true, text);
    EXPECT_EQ(text, QStringLiteral("Hao3"));
    StoredSyllableText(YaleId("hou2"), rsJyutping, false, text);
    EXPECT_EQ(text, QStringLiteral("hou2"));
    // An unknown id is stored as a full stop, where SyllableText gives an empty text.
    StoredSyllableText(9999, rsPinyinDigits, true, text);
    EXPECT_EQ(text, QStringLiteral("."));
    StoredSyllableText(ErhuaSyllableId, rsPinyinDigits, false, text);
    EXPECT_EQ(text, QStringLiteral("r5"));
}

TEST_F(SyllableTexts, IdOfATextInEveryScheme)
{
    struct TCase {
        QString Text;
        TRomanizationScheme Scheme;
        quint16 Expected;
    };
    // Id 0 means no match. Letter case is ignored for Pinyin with digits but counts for Yale with
    // digits, and display Pinyin wants ü, not v. A text without a tone gives 0 even when its
    // letters are a known syllable. Both r and r5 find the erhua syllable in either toned Pinyin
    // scheme, but not in Yale.
    const QList<TCase> cases = {
        {QStringLiteral("hǎo"), rsPinyinMarks, PinyinId("hao3")},
        {QStringLiteral("Hǎo"), rsPinyinMarks, 0},   // tone marks: case-sensitive
        {QStringLiteral("HAO3"), rsPinyinDigits, PinyinId("hao3")},
        {QStringLiteral("lü4"), rsPinyinDigits, PinyinId("lv4")},
        {QStringLiteral("lv4"), rsPinyinDigits, 0},
        {QStringLiteral("hao"), rsPinyinNoTones, 0},
        {QStringLiteral("r"), rsPinyinDigits, ErhuaSyllableId},
        {QStringLiteral("r5"), rsPinyinMarks, ErhuaSyllableId},
        {QStringLiteral("r5"), rsYaleDigits, 0},
        {QString(), rsPinyinDigits, 0},
        {QStringLiteral("zhuang1"), rsPinyinDigits, PinyinId("zhuang1")},
        {QStringLiteral("zhuāngg"), rsPinyinMarks, 0},   // longer than the column
        {QStringLiteral("hóu"), rsYaleMarks, YaleId("hou2")},
        {QStringLiteral("hou2"), rsYaleDigits, YaleId("hou2")},
        {QStringLiteral("HOU2"), rsYaleDigits, 0},
        {QStringLiteral("joeng4"), rsJyutping, YaleId("yeung4")},
        {QStringLiteral("hou"), rsYaleNoTones, 0},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(SyllableIdFromText(c.Text, c.Scheme), c.Expected) << c.Text.toStdString() << " " << int(c.Scheme);
    // Stored spelling is looked up by language alone: lv4 is found here although the display
    // lookup above refuses it, and Yale hou2 is found under Jyutping. Without a scheme there is no
    // language to search.
    EXPECT_EQ(SyllableIdFromStored(QStringLiteral("lv4"), rsPinyinMarks), PinyinId("lv4"));
    EXPECT_EQ(SyllableIdFromStored(QStringLiteral("hou2"), rsJyutping), YaleId("hou2"));
    EXPECT_EQ(SyllableIdFromStored(QStringLiteral("hou2"), rsNone), 0);
}

TEST_F(SyllableTexts, MapsSyllablesBetweenSchemesOfOneLanguage)
{
    struct TCase {
        QString Text;
        TRomanizationScheme From, To;
        QString Expected;
    };
    // Each syllable goes through its id: hao3 becomes hǎo and ma5 becomes ma. The double space
    // shrinks to one, and X, which is no syllable, is copied. Between Mandarin and Cantonese the
    // whole result is empty.
    const QList<TCase> cases = {
        {QStringLiteral("hao3  ma5 X"), rsPinyinDigits, rsPinyinMarks, QStringLiteral("hǎo ma X")},
        {QStringLiteral("hǎo lǜ"), rsPinyinMarks, rsPinyinNoTones, QStringLiteral("hao lü")},
        {QStringLiteral("yeung4 hou2"), rsYaleDigits, rsJyutping, QStringLiteral("joeng4 hou2")},
        {QStringLiteral("joeng4"), rsJyutping, rsYaleNoTones, QStringLiteral("yeung")},
        // A scheme without tones has no column: nothing is mapped.
        {QStringLiteral("hao ma"), rsPinyinNoTones, rsPinyinMarks, QStringLiteral("hao ma")},
        {QStringLiteral("hao3"), rsPinyinDigits, rsYaleDigits, QString()},
    };
    QString result;
    for (const TCase& c : cases) {
        MapRomanizationSyllables(c.Text, c.From, c.To, result);
        EXPECT_EQ(result, c.Expected) << c.Text.toStdString();
    }
}

TEST_F(SyllableTexts, ValidStoredReadings)
{
    struct TCase {
        QString Text;
        TRomanizationScheme Scheme;
        bool Valid;
    };
    // Readings are checked in stored spelling, so lv4 passes under the tone-mark scheme. Capitals,
    // hyphens, commas and question marks are allowed, and so are the single letters X and b, but
    // one unknown syllable such as xx3 spoils the whole reading. An empty reading is valid under
    // Pinyin, while without a scheme even ni3 fails.
    const QList<TCase> cases = {
        {QString(), rsPinyinDigits, true},
        {QStringLiteral("ni3 hao3"), rsPinyinDigits, true},
        {QStringLiteral("Ni3-hao3, ma5?"), rsPinyinDigits, true},
        {QStringLiteral("lv4 X b"), rsPinyinMarks, true},
        {QStringLiteral("ni3 xx3"), rsPinyinDigits, false},
        {QStringLiteral("hao6"), rsPinyinDigits, false},   // 6 is no Mandarin tone
        {QStringLiteral("hou6 nei5"), rsYaleDigits, true},
        {QStringLiteral("hou7"), rsYaleDigits, false},
        {QStringLiteral("ni3"), rsNone, false},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(IsValidStoredReading(c.Text, c.Scheme), c.Valid) << c.Text.toStdString();
}

TEST_F(SyllableTexts, EverySyllableRoundTripsThroughTheGeneratedTables)
{
    ExpectAllSyllablesRoundTrip();
}
