// Stored readings parsed into slots, written back in stored and display
// form, and the punctuation clean-up of imported readings.
#include <gtest/gtest.h>

#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/RomanizationPunctuation.h"
#include "tests/dictionary/chardata/CharDataTables.h"
#include "tests/support/QtPrinters.h"

namespace {

class RomanizationParsing : public TSmallCharDataTest {};

// Builds the slot a parsed syllable should fill. The erhua "r5" gets its own constant instead of
// going through the Pinyin lookup; the QLatin1String makes the test compare the characters, not
// two pointers.
TParsedSyllable Syllable(const char* stored, QChar separator = QChar(), bool capital = false)
{
    TParsedSyllable slot;
    slot.SyllableId = stored == QLatin1String("r5") ? ErhuaSyllableId : PinyinId(QString::fromLatin1(stored));
    slot.Separator = separator;
    slot.Capital = capital ? 1 : 0;
    slot.Used = 1;
    return slot;
}

// Builds a slot that carries a character instead of a syllable. A null character is allowed and
// gives the used but empty slot that the stored form writes as '?'.
TParsedSyllable Literal(QChar ch, QChar separator = QChar())
{
    TParsedSyllable slot;
    slot.Char = ch;
    slot.Separator = separator;
    slot.Used = 1;
    return slot;
}

// Slots after the given ones are value-initialised, so their Used is 0 and they count as free. The
// list must not be longer than the array, as the copy does not check.
TParsedSyllables Slots(std::initializer_list<TParsedSyllable> slots)
{
    TParsedSyllables result{};
    std::copy(slots.begin(), slots.end(), result.begin());
    return result;
}

}  // namespace

TEST_F(RomanizationParsing, ParsesStoredReadings)
{
    TParsedSyllables slots;
    EXPECT_TRUE(ParseRomanization(QStringLiteral("ni3 hao3"), slots, rsPinyinDigits, 2));
    EXPECT_EQ(slots[0].SyllableId, PinyinId("ni3"));
    EXPECT_EQ(slots[0].Separator, u' ');
    EXPECT_EQ(slots[1].SyllableId, PinyinId("hao3"));
    EXPECT_TRUE(slots[1].Separator.isNull());
    EXPECT_EQ(slots[2].Used, 0);
    // The last argument is the number of tokens the caller expects, and the result tells whether
    // the text has that many: two syllables against 0 fail, the empty text against 0 succeeds.
    EXPECT_FALSE(ParseRomanization(QStringLiteral("ni3 hao3"), slots, rsPinyinDigits, 0));
    EXPECT_TRUE(ParseRomanization(QString(), slots, rsPinyinDigits, 0));
    // The same array held "ni3 hao3" a moment ago, so this also checks that a parse clears what an
    // earlier one left.
    EXPECT_EQ(slots[0].Used, 0);

    // Capitals, v for ü, unknown tokens as literals, hyphen and word break.
    EXPECT_TRUE(ParseRomanization(QStringLiteral("Lv4-xx3_, r5"), slots, rsPinyinMarks, 4));
    EXPECT_EQ(slots[0].SyllableId, PinyinId("lv4"));
    EXPECT_EQ(slots[0].Capital, 1);
    EXPECT_EQ(slots[0].Separator, u'-');
    EXPECT_EQ(slots[1].SyllableId, 0);
    // "xx3" is no known syllable, so its slot has id 0 and keeps just the first character of the
    // token. It still counts, which makes four tokens with the comma and r5.
    EXPECT_EQ(slots[1].Char, u'x');
    EXPECT_EQ(slots[1].Separator, u'_');
    EXPECT_EQ(slots[2].Char, u',');
    EXPECT_EQ(slots[3].SyllableId, ErhuaSyllableId);

    EXPECT_TRUE(ParseRomanization(QStringLiteral("hou2 yeung4"), slots, rsYaleDigits, 2));
    EXPECT_EQ(slots[1].SyllableId, YaleId("yeung4"));
}

TEST_F(RomanizationParsing, KeepsToTenSlotsWhateverTheInput)
{
    TParsedSyllables slots;
    const QString twelve = QStringLiteral("a1 a2 a3 a4 a5 a1 a2 a3 a4 a5 a1 a2");
    // The count covers the whole text, not just what fits: twelve tokens match 12 and not 10,
    // although ten slots are filled. Slot 9 then holds the tenth token, a5, and the last two are
    // dropped.
    EXPECT_FALSE(ParseRomanization(twelve, slots, rsPinyinDigits, 10));
    EXPECT_TRUE(ParseRomanization(twelve, slots, rsPinyinDigits, 12));
    EXPECT_EQ(slots[9].SyllableId, PinyinId("a5"));

    // Many separators all land on the last slot; an unclosed quote runs to
    // the end as one token.
    EXPECT_TRUE(ParseRomanization(QStringLiteral("a1 - - - - - - - - - - - - - _ b"), slots, rsPinyinDigits, 2));
    // The space after the underscore is the last separator read, so it is the one left in the
    // slot. Separators are not tokens: b is still the second one and lands in slot 1.
    EXPECT_EQ(slots[9].Separator, u' ');
    EXPECT_EQ(slots[1].SyllableId, 0);
    EXPECT_EQ(slots[1].Char, u'b');
    EXPECT_TRUE(ParseRomanization(QStringLiteral("ni3 \"a b c"), slots, rsPinyinDigits, 2));
    EXPECT_EQ(slots[1].Char, u'"');
}

TEST_F(RomanizationParsing, FormatsTheStoredForm)
{
    struct TCase {
        TParsedSyllables Slots;
        TRomanizationScheme Scheme;
        QString Expected;
    };
    // The stored form has tone digits even when the scheme is the one with marks, and rsNone gives
    // a lone dot. A slot without a separator is followed by a space, while the separator of the
    // last slot is dropped: the '_' after hao3 does not appear. The middle dot and the ellipsis
    // become '|' and '~', and a character with no stored form becomes '?'.
    const QList<TCase> cases = {
        {Slots({Syllable("ni3", u'_', true), Syllable("hao3")}), rsPinyinMarks, QStringLiteral("Ni3_hao3")},
        {Slots({Syllable("lv4", u'-'), Syllable("hao3", u'_')}), rsPinyinDigits, QStringLiteral("lv4-hao3")},
        {Slots({Literal(QChar(0x00B7), u' '), Literal(QChar(0x2026)), Literal(QChar(0x4E00))}), rsPinyinDigits,
         QStringLiteral("| ~ ?")},
        {Slots({Syllable("ni3")}), rsNone, QStringLiteral(".")},
        // A used slot without syllable or character still stands: '?'.
        {Slots({Syllable("ni3"), Literal(QChar()), Syllable("hao3")}), rsPinyinDigits, QStringLiteral("ni3 ? hao3")},
    };
    QString text;
    for (const TCase& c : cases) {
        FormatRomanization(c.Slots, c.Scheme, text);
        EXPECT_EQ(text, c.Expected);
    }
}

TEST_F(RomanizationParsing, RendersTheDisplayForm)
{
    struct TCase {
        QString Stored;
        TRomanizationScheme Scheme;
        QString Expected;
    };
    // Within a word, marked Pinyin puts \x1f between syllables, or an apostrophe before a vowel,
    // where the numbered and toneless schemes put a hyphen; a '_' shows as a space. So "Ni3
    // hao3_ma5" gives Nǐ, \x1f, hǎo, a space and ma, whose neutral tone has no mark. In "hua1 r5"
    // with digits the tone moves behind the r: hua, \x1f, r1.
    const QList<TCase> cases = {
        {QStringLiteral("xi1 an1"), rsPinyinMarks, QStringLiteral("xī’ān")},
        {QStringLiteral("Ni3 hao3_ma5"), rsPinyinMarks, QStringLiteral("Nǐ\x1fhǎo ma")},
        {QStringLiteral("ni3 hao3_ma5"), rsPinyinDigits, QStringLiteral("ni3-hao3 ma5")},
        {QStringLiteral("ni3 hao3"), rsPinyinNoTones, QStringLiteral("ni-hao")},
        {QStringLiteral("hou2 yeung4"), rsYaleDigits, QStringLiteral("hou2-yeung4")},
        {QStringLiteral("hou2 yeung4"), rsJyutping, QStringLiteral("hou2-joeng4")},
        // A literal is marked off from its syllables with a hyphen.
        {QStringLiteral("ka3 la1 O K"), rsPinyinDigits, QStringLiteral("ka3-la1-OK")},
        {QStringLiteral("a1 | b"), rsPinyinDigits, QStringLiteral("a1-·b")},
        // The erhua joins the syllable before it in numbered Pinyin ...
        {QStringLiteral("hua1 r5"), rsPinyinDigits, QStringLiteral("hua\x1fr1")},
        {QStringLiteral("hua1 r5"), rsPinyinMarks, QStringLiteral("huā\x1fr")},
        // ... but after a literal or a word break it stays a syllable.
        {QStringLiteral("O r5"), rsPinyinDigits, QStringLiteral("O-r5")},
        {QStringLiteral("hua1_r5"), rsPinyinDigits, QStringLiteral("hua1 r5")},
        {QStringLiteral("r5"), rsPinyinDigits, QStringLiteral("r5")},
    };
    TParsedSyllables slots;
    QString text;
    for (const TCase& c : cases) {
        // The expected count of 0 does not match these readings, so the result is ignored; the
        // slots are filled all the same.
        ParseRomanization(c.Stored, slots, c.Scheme, 0);
        RenderParsedSyllables(slots, c.Scheme, ParsedSyllableSlots, text);
        EXPECT_EQ(text, c.Expected) << c.Stored.toStdString() << " in scheme " << int(c.Scheme);
    }
}

TEST_F(RomanizationParsing, RenderCountOutsideTheSlots)
{
    TParsedSyllables slots;
    ParseRomanization(QStringLiteral("ni3 hao3 ma5"), slots, rsPinyinDigits, 3);
    QString text;
    RenderParsedSyllables(slots, rsPinyinDigits, 2, text);
    EXPECT_EQ(text, QStringLiteral("ni3-hao3"));
    RenderParsedSyllables(slots, rsPinyinDigits, 50, text);
    EXPECT_EQ(text, QStringLiteral("ni3-hao3-ma5"));
    // The text still holds the previous result here, so a negative count must clear it, not just
    // add nothing. A count above the slots, such as 50, renders the used ones and stops.
    RenderParsedSyllables(slots, rsPinyinDigits, -3, text);
    EXPECT_TRUE(text.isEmpty());
}

TEST_F(RomanizationParsing, RendersStoredReadingsByLanguage)
{
    QString text;
    RenderRomanization(QStringLiteral("ni3 hao3"), rsPinyinMarks, text);
    EXPECT_EQ(text, QStringLiteral("nǐ\x1fhǎo"));
    RenderRomanization(QStringLiteral("hou2 yeung4 X"), rsJyutping, text);
    // Spaces stay spaces here, whereas rendering parsed slots in the same scheme joins hou2 and
    // joeng4 with a hyphen.
    EXPECT_EQ(text, QStringLiteral("hou2 joeng4 X"));
    RenderRomanization(QStringLiteral("hou2"), rsNone, text);
    EXPECT_TRUE(text.isEmpty());
}

// Runs without the table fixture, so the ids 5 and 7 are plain numbers that only show whether a
// slot's syllable was kept or overwritten.
TEST(RomanizationSlots, CopyCapsAndSeparatorsAndMarkBoundaries)
{
    TParsedSyllables source{}, dest{};
    source[0] = {5, QChar(), QChar(u'_'), 1, 1, {0, 0}};
    source[9].Separator = u'-';
    dest[0].SyllableId = 7;
    CopyCapsAndSeparators(source, dest);
    EXPECT_EQ(dest[0].SyllableId, 7);
    EXPECT_EQ(dest[0].Capital, 1);
    EXPECT_EQ(dest[0].Separator, u'_');
    // Slot 9 was never marked as used, yet its separator is copied: the copy runs over the whole
    // array.
    EXPECT_EQ(dest[9].Separator, u'-');

    TParsedSyllables slots{};
    slots[0] = {5, QChar(), QChar(u' '), 0, 1, {0, 0}};
    slots[1] = {0, QChar(u'O'), QChar(u'_'), 0, 1, {0, 0}};
    slots[2] = {7, QChar(), QChar(), 0, 1, {0, 0}};
    MarkSyllableBoundaries(slots);
    // The space between a syllable and the literal O becomes a hyphen.
    EXPECT_EQ(slots[0].Separator, u'-');
    EXPECT_EQ(slots[1].Separator, u'_') << "a word break stays";
}

TEST(RomanizationPunctuation, NormalizesHyphensDotsAndBars)
{
    struct TCase {
        QString Text;
        QString Expected;
    };
    // Spaces around dots or a bar turn into word breaks, so "a . . b" gives "a_~_b" but "a...b"
    // gives "a~b"; a hyphen beside the dots is swallowed. A hyphen also replaces the space between
    // a spelled letter and a syllable, while the one inside "O K" stays.
    const QList<TCase> cases = {
        {QStringLiteral("a . . b"), QStringLiteral("a_~_b")},
        {QStringLiteral("ni3 - - hao3"), QStringLiteral("ni3-hao3")},
        {QStringLiteral("ka3 la1 O K"), QStringLiteral("ka3 la1-O K")},
        {QStringLiteral("X guang1"), QStringLiteral("X-guang1")},
        {QStringLiteral("a...b"), QStringLiteral("a~b")},
        {QStringLiteral("a - ... b"), QStringLiteral("a_~_b")},
        {QStringLiteral("a | b"), QStringLiteral("a_|_b")},
        {QStringLiteral("x"), QStringLiteral("x")},
        // Digits of the headword and the '?' of a character without a
        // reading are no spelled letters: the spaces beside them stay.
        {QStringLiteral("5 0 2 gaau1"), QStringLiteral("5 0 2 gaau1")},
        {QStringLiteral("? yat6"), QStringLiteral("? yat6")},
        {QStringLiteral("Jung1 gwok3_Jai3 jou6 2 0 2 5"), QStringLiteral("Jung1 gwok3_Jai3 jou6 2 0 2 5")},
        {QStringLiteral("A 4 zhi3"), QStringLiteral("A 4 zhi3")},
    };
    for (const TCase& c : cases) {
        QString text = c.Text;
        NormalizeRomanizationPunctuation(text);
        EXPECT_EQ(text, c.Expected) << c.Text.toStdString();
    }
}
