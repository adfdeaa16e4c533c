#include "foundation/romanization/MandarinRendering.h"

#include "foundation/romanization/RomanizationRenderSteps.h"
#include "foundation/romanization/Syllables.h"
#include "foundation/romanization/ToneMarks.h"

namespace {

constexpr char16_t Apostrophe = 0x2019;
constexpr char16_t SpacingMacron = 0x02C9;
constexpr char16_t CombiningGrave = 0x0300;
constexpr char16_t CombiningAcute = 0x0301;

bool IsPinyinToneDigit(QChar ch)
{
    return ch.unicode() >= '1' && ch.unicode() <= '5';
}

bool IsSeparatorBeforeDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == SyllableBoundary || u == ' ' || u == '-' || u == '_';
}

bool EndsVowelSearch(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == SyllableBoundary || u == ' ' || u == '-' || u == '/' || u == '_'
           || u == Apostrophe;
}

// Leftwards from 0-based index 'from' to the start of the syllable; returns
// the index of the letter that carries the tone (-1 when none) and leaves
// 'stop' at the index where the search ended (-1 at the start of the text).
int FindToneLetter(const QString& s, int from, int& stop)
{
    int chosen = -1;
    int q = from;
    for (; q >= 0; --q) {
        const char16_t u = s[q].unicode();
        if (EndsVowelSearch(s[q]))
            break;
        if (u == 'a' || u == 'A' || u == 'e' || u == 'E') {
            chosen = q;
            break;
        }
        if (u == 'o' || u == 'O') {
            if (chosen < 0 || chosen == q + 1)   // "ou" marks the o
                chosen = q;
        } else if (u == 'i' || u == 'I' || u == 'u' || u == 'U' || u == 'v' || u == 'V'
                   || u == u'ü' || u == u'Ü') {
            if (chosen < 0)
                chosen = q;
        }
    }
    stop = q;
    return chosen;
}

// A syllable without a vowel: the syllabic nasals m, n and ng take their
// tone as a spacing or combining mark, or on the n. 'letters' are the
// characters before the tone digit at index 'digit'.
void MarkSyllabicNasal(QString& s, QStringView letters, QChar digit, int digit_index)
{
    const bool isM = letters == u"m";
    const bool isN = letters == u"n" || letters == u"ng";
    const int n_index = digit_index - int(letters.size());
    if (isM && digit == u'1')
        s[digit_index] = QChar(SpacingMacron);
    else if (isM && digit == u'2')
        s[digit_index] = QChar(CombiningAcute);
    else if (isM && digit == u'4')
        s[digit_index] = QChar(CombiningGrave);
    else if (isN && digit >= u'2' && digit <= u'4') {
        s[n_index] = ToneVowel(s[n_index], quint8(digit.unicode() - '0'));
        s[digit_index] = QChar(u' ');
    }
}

// Places the tone marks of code 1 (or drops the digits for code 3), walking
// from the last syllable to the first. Digits become spaces, which the
// caller deletes.
void PlaceToneMarks(QString& s, TRomanizationScheme code, bool markSyllables)
{
    const QChar erhuaGap = markSyllables ? QChar(SyllableBoundary) : QChar(u' ');
    bool erhua = false;
    int p = int(s.size()) - 1;   // 0-based index
    while (true) {
        while (p > 0 && !IsPinyinToneDigit(s[p]))
            --p;
        if (p < 1)
            break;   // a digit at the start is never a tone
        if (IsSeparatorBeforeDigit(s[p - 1])) {
            --p;     // a number standing on its own, not a tone
            continue;
        }
        const QChar digit = s[p];
        const quint8 tone = code == rsPinyinMarks ? quint8(digit.unicode() - '0') : 5;
        if (p == 1 && s.startsWith(u"r5")) {
            s[p] = QChar(u' ');
            break;
        }
        if (p > 1 && digit == u'5' && s[p - 1] == u'r' && s[p - 2] != u'e') {
            // An erhua 'r' of its own: attach it to the syllable before.
            s[p] = QChar(u' ');
            if (markSyllables)
                s[p - 2] = QChar(SyllableBoundary);
            p -= 3;
            erhua = true;
            continue;
        }
        if (erhua) {
            s[p] = erhuaGap;
            erhua = false;
        }
        int stop = -1;
        const int chosen = FindToneLetter(s, p - 1, stop);
        if (chosen >= 0) {
            if (tone <= 4)
                s[chosen] = ToneVowel(s[chosen], tone);
            s[p] = QChar(u' ');
        } else if (tone == 5) {
            s[p] = QChar(u' ');
        } else if (p - (stop + 1) >= 1) {
            const QStringView letters = QStringView(s).mid(stop + 1, p - (stop + 1));
            MarkSyllabicNasal(s, letters, digit, p);
        }
        p = stop;
    }
}

void RenderToned(QString& s, TRomanizationScheme code, bool markSyllables)
{
    if (code == rsPinyinMarks) {
        InsertPinyinApostrophes(s);
        if (markSyllables)
            s.replace(u' ', QChar(SyllableBoundary));
    }
    PlaceToneMarks(s, code, markSyllables);
    if (code == rsPinyinMarks)
        UnmarkLetterSyllables(s);
    else
        s.replace(u'_', u' ');
    s.remove(u' ');
}

// The erhua 'r' takes the tone digit of the syllable before it, behind a
// #31: 'dian3 r5' -> 'dian', #31, 'r3'.
void MoveErhuaTones(QString& s)
{
    if (s.indexOf(u" r5", 1) < 0)
        return;
    for (char16_t d = u'1'; d <= u'5'; ++d) {
        const QString from = QChar(d) + QStringLiteral(" r5");
        const QString to = QChar(SyllableBoundary) + QStringLiteral("r") + QChar(d);
        s.replace(from, to);
    }
}

} // namespace

void RenderMandarinRomanization(const QString& stored, TRomanizationScheme code,
                                bool markSyllables, QString& result)
{
    NormalizeRomanizationInput(stored, code, result);
    TrimSpacesAndControls(result);
    if (code == rsPinyinMarks || code == rsPinyinNoTones) {
        RenderToned(result, code, markSyllables && code == rsPinyinMarks);
    } else {
        JoinLetterSyllables(result);
        MoveErhuaTones(result);
    }
    if (code != rsNone) {
        if (IsNumberedScheme(code))
            result.replace(u' ', u'-');
        result.replace(u'_', u' ');
    }
}
