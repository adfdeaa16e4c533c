/*
 * Converts Yale romanization between tone marks with a low-tone h and plain letters ending in a
 * digit from 1 to 6. Both directions split the text with SplitSyllables and then edit the
 * syllables in place through pointers into the string's buffer, so the string must not be resized
 * while those pointers are in use. A character that is taken out becomes QChar(), which keeps
 * later positions valid until the nulls are left out at the end. Towards digits, the tone from
 * ToneOfSyllable and the presence of an h together select the digit; towards marks, MarkSyllable
 * has one case per digit.
 */
#include "foundation/romanization/YaleToneMarks.h"

#include "foundation/romanization/RomanizationChars.h"
#include "foundation/romanization/Syllables.h"
#include "foundation/romanization/ToneMarks.h"

namespace {

constexpr char16_t SpacingMacron = 0x02C9;
constexpr char16_t CombiningGrave = 0x0300;
constexpr char16_t CombiningAcute = 0x0301;

bool IsPlainVowel(QChar ch)
{
    switch (ch.unicode()) {
    case u'A': case u'E': case u'I': case u'O': case u'U':
    case u'a': case u'e': case u'i': case u'o': case u'u':
        return true;
    default:
        return false;
    }
}

// A lower-case vowel, plain or with a macron, acute, grave or caron.
bool IsMarkableVowel(QChar ch)
{
    static const QString vowels = QStringLiteral("aāáàǎeēéèěiīíìǐoōóòǒuūúùǔ");
    return vowels.contains(ch);
}

// Only the syllable's side is lowered, so the text to compare with must already be in lower case.
bool SyllableIs(const QChar* first, int count, QStringView lowered)
{
    if (count != lowered.size())
        return false;
    for (int i = 0; i < count; ++i)
        if (first[i].toLower() != lowered[i])
            return false;
    return true;
}

// The mark gives the contour and the h the register: á is 2 and áh is 5, a is 3 and ah is 6.
// Asking for the h also blanks it, so the letters are left ready for the digit.
QChar DigitForTone(QChar* first, int count, quint8 tone)
{
    switch (tone) {
    case 1:
        return QChar(u'1');
    case 2:
        return FindYaleToneH(first, count, true) ? QChar(u'5') : QChar(u'2');
    case 4:
        // Called only to blank the h; a falling mark means 4 with or without one.
        FindYaleToneH(first, count, true);
        return QChar(u'4');
    default:   // no mark, or a caron
        return FindYaleToneH(first, count, true) ? QChar(u'6') : QChar(u'3');
    }
}

// Marks one syllable that ends in a tone digit; the removed digit becomes
// #0. Returns true when the syllable needs an 'h' written after it.
bool MarkSyllable(QChar* first, int count)
{
    QChar& digit = first[count - 1];
    switch (digit.unicode()) {
    case u'1':
        // The length passed on leaves out the digit. A syllable with no vowel has no letter to
        // carry the macron, so for hm1 the mark takes the digit's place as a character of its own.
        if (MarkFirstVowel(first, count - 1, 1))
            digit = QChar();
        else if (SyllableIs(first, count, u"hm1"))
            digit = QChar(SpacingMacron);
        return false;
    case u'2':
        if (MarkFirstVowel(first, count - 1, 2))
            digit = QChar();
        else if (SyllableIs(first, count, u"m2"))
            digit = QChar(CombiningAcute);
        return false;
    case u'3':
        digit = QChar();
        return false;
    case u'4':
        // The vowel is marked before the h goes in: sing4 becomes sìng4 and then sìhng.
        if (MarkFirstVowel(first, count - 1, 4)) {
            InsertToneH(first, count);
        } else if (SyllableIs(first, count, u"m4")) {
            // Here the grave fills the digit's place, so no room is left for the h. Returning true
            // makes the caller append it after the syllable.
            digit = QChar(CombiningGrave);
            return true;
        }
        return false;
    case u'5':
        // For ng5 the mark goes on the n and the h takes the digit's place, giving ńgh.
        MarkFirstVowel(first, count - 1, 2);
        InsertToneH(first, count);
        return false;
    case u'6':
        InsertToneH(first, count);
        return false;
    default:
        return false;
    }
}

} // namespace

quint8 ToneOfSyllable(QChar* first, int count, bool strip, bool blankSpacing)
{
    if (!first)
        return 0;
    for (int i = 0; i < count; ++i) {
        // Lowered for the lookup only; the letter itself keeps its case. The first character that
        // shows a tone decides, and the rest are not looked at.
        const quint8 tone = ToneOfMarkedChar(first[i].toLower());
        if (tone == 0)
            continue;
        if (strip) {
            first[i] = StripToneMark(first[i], false, false, true);
            // A mark standing alone can strip to a space, which would otherwise stay inside the
            // syllable.
            if (blankSpacing && first[i] == u' ')
                first[i] = QChar();
        }
        return tone;
    }
    return 0;
}

bool FindYaleToneH(QChar* first, int count, bool blank)
{
    if (!first || count <= 0)
        return false;
    // An h that opens the syllable, or follows c in an initial ch, is a consonant and no tone
    // sign. The search therefore starts at index 1, or at 2 after ch: in chah only the last h is
    // found.
    const bool ch = count >= 2 && (first[0] == u'c' || first[0] == u'C') && first[1] == u'h';
    for (int i = ch ? 2 : 1; i < count; ++i) {
        if (first[i] == u'h') {
            if (blank)
                first[i] = QChar();
            return true;
        }
    }
    return false;
}

bool MarkFirstVowel(QChar* first, int count, quint8 tone)
{
    if (!first || count <= 0)
        return false;
    for (int i = 0; i < count; ++i) {
        if (IsPlainVowel(first[i])) {
            first[i] = ToneVowel(first[i], tone);
            return true;
        }
    }
    // A syllabic ng takes the rising mark on its n.
    if (tone == 2 && (first[0] == u'n' || first[0] == u'N')) {
        first[0] = ToneVowel(first[0], 2);
        return true;
    }
    return false;
}

void InsertToneH(QChar* first, int count)
{
    if (!first || count <= 0)
        return;
    const int digit = count - 1;
    int vowel = digit - 1;
    // Searching from the end finds the last vowel, so the h follows the whole vowel group: hòu4
    // becomes hòuh.
    while (vowel >= 0 && !IsMarkableVowel(first[vowel]))
        --vowel;
    if (vowel < 0) {
        first[digit] = QChar(u'h');
        return;
    }
    // The final consonants move one place right, over the digit, and free the place behind the
    // vowel. For sìng4, g and n move and the h lands at index 2. The length does not change.
    for (int k = digit; k > vowel + 1; --k)
        first[k] = first[k - 1];
    first[vowel + 1] = QChar(u'h');
}

void YaleMarksToDigits(QString& text)
{
    // The marks are stripped in this copy, so text stays untouched until the result is complete.
    QString source = text;
    TSyllableDataArray syllables;
    const int count = SplitSyllables(source, syllables);
    QChar* chars = source.data();
    QString out;
    out.reserve(source.size() + count);
    int position = 1;
    for (const TSyllableData& s : std::as_const(syllables)) {
        if (s.Len == 0) {
            // Stored readings hold no empty syllables; keep only the separator.
            WriteSyllable(out, position, nullptr, 0, QChar(), s.Separator, false);
            continue;
        }
        // Start counts from 1, the buffer from 0.
        QChar* first = chars + (s.Start - 1);
        // The capital is not lost: it travels separately in s.Capital to WriteSyllable.
        first[0] = first[0].toLower();
        const quint8 tone = ToneOfSyllable(first, s.Len, true, true);
        const QChar digit = DigitForTone(first, s.Len, tone);
        WriteSyllable(out, position, first, s.Len, digit, s.Separator, s.Capital);
    }
    out.remove(QChar());
    text = out;
}

void YaleDigitsToMarks(QString& text)
{
    TSyllableDataArray syllables;
    const int count = SplitSyllables(text, syllables);
    QChar* chars = text.data();
    bool anyToneH = false;
    for (TSyllableData& s : syllables) {
        // A syllable needs at least one letter and its digit to be converted. The edits keep the
        // length, so the positions found by SplitSyllables hold for the whole loop.
        if (s.Len >= 2 && MarkSyllable(chars + (s.Start - 1), s.Len)) {
            s.ToneH = true;
            anyToneH = true;
        }
    }
    if (!anyToneH) {
        // Single letters run together: 'O K' shows as 'OK'.
        for (int i = 0; i + 1 < count; ++i) {
            // The separator lies directly behind its syllable, at Start - 1 + Len, and is blanked
            // there.
            const TSyllableData& s = syllables[i];
            if (s.Separator == u' ' && s.Len == 1 && syllables[i + 1].Len == 1)
                chars[s.Start - 1 + s.Len] = QChar();
        }
        text.remove(QChar());
        return;
    }
    // An appended h makes a syllable longer than its place in the buffer, so the text is built
    // anew here.
    QString out;
    out.reserve(text.size() + count);
    for (int i = 0; i < count; ++i) {
        const TSyllableData& s = syllables[i];
        // Each separator is written when the next syllable begins, which puts it behind an h
        // appended to its own syllable.
        if (i > 0 && !syllables[i - 1].Separator.isNull())
            out.append(syllables[i - 1].Separator);
        for (int k = 0; k < s.Len; ++k)
            if (!chars[s.Start - 1 + k].isNull())
                out.append(chars[s.Start - 1 + k]);
        if (s.ToneH)
            out.append(u'h');
    }
    text = out;
}
