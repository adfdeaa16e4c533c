#include "foundation/romanization/RomanizationCompare.h"

namespace {

inline bool IsLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

inline bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline bool IsSeparator(char c)
{
    return c == ' ' || c == '-' || c == '_';
}

inline bool IsToneDigitChar(char c)
{
    return c >= '1' && c <= '6';
}

// Walks the characters of one reading that take part in the letter
// comparison: letters, and digits that are no tone digits.
struct TLetterWalk {
    const char* Text;
    qsizetype Size;
    qsizetype Pos = 0;
    bool LetterInSyllable = false;

    TLetterWalk(const QByteArray& text) : Text(text.constData()), Size(text.size()) {}

    // A digit 1-6 before a separator or the end, after a letter of the same syllable.
    bool IsToneDigitAt(qsizetype i) const
    {
        return IsToneDigitChar(Text[i]) && LetterInSyllable
               && (i + 1 == Size || IsSeparator(Text[i + 1]));
    }

    // The next compared character, or 0 when the reading has run out.
    char Next()
    {
        while (Pos < Size) {
            const char c = Text[Pos];
            if (IsSeparator(c)) {
                LetterInSyllable = false;
                ++Pos;
                continue;
            }
            if (IsLetter(c))
                LetterInSyllable = true;
            const bool compared = IsLetter(c) || (IsDigit(c) && !IsToneDigitAt(Pos));
            ++Pos;
            if (compared)
                return c;
        }
        return 0;
    }
};

inline char Fold(char c)
{
    if (c >= 'A' && c <= 'Z')
        c = char(c - 'A' + 'a');
    return c == 'v' ? 'u' : c;
}

// Step 1: the letters. Sets the flags for the later steps.
int CompareLetters(const QByteArray& a, const QByteArray& b, bool& metV, bool& metCapital)
{
    TLetterWalk wa(a);
    TLetterWalk wb(b);
    bool comparedAny = false;
    while (true) {
        const char ca = wa.Next();
        const char cb = wb.Next();
        if (ca == 0 || cb == 0) {
            if (ca == cb)
                return 0;
            // An empty reading sorts after every other; else the shorter first.
            if (!comparedAny)
                return ca == 0 ? 1 : -1;
            return ca == 0 ? -1 : 1;
        }
        comparedAny = true;
        metV = metV || ca == 'v' || ca == 'V' || cb == 'v' || cb == 'V';
        metCapital = metCapital || (ca >= 'A' && ca <= 'Z') || (cb >= 'A' && cb <= 'Z');
        const char fa = Fold(ca);
        const char fb = Fold(cb);
        if (fa != fb)
            return fa < fb ? -1 : 1;
    }
}

// Step 2: u before v, the last differing pair deciding.
int CompareUV(const QByteArray& a, const QByteArray& b)
{
    const auto nextUV = [](const QByteArray& t, qsizetype& i) {
        while (i < t.size() && t[i] != 'u' && t[i] != 'v')
            ++i;
        return i < t.size();
    };
    int result = 0;
    qsizetype i = 0;
    qsizetype j = 0;
    while (nextUV(a, i) && nextUV(b, j)) {
        if (a[i] != b[j])
            result = a[i] == 'u' ? -1 : 1;
        ++i;
        ++j;
    }
    return result;
}

// The next tone digit that directly follows a letter; 0 when none is left.
char NextToneDigit(const QByteArray& t, qsizetype& i)
{
    for (; i < t.size(); ++i) {
        const bool tone = IsToneDigitChar(t[i]) && i > 0 && IsLetter(t[i - 1])
                          && (i + 1 == t.size() || IsSeparator(t[i + 1]));
        if (tone)
            return t[i++];
    }
    return 0;
}

// Step 4: the tones syllable by syllable.
int CompareTones(const QByteArray& a, const QByteArray& b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (true) {
        const char ta = NextToneDigit(a, i);
        const char tb = NextToneDigit(b, j);
        if (ta != tb)
            return ta < tb ? -1 : 1;   // no further tone sorts first
        if (ta == 0)
            return 0;
    }
}

// Step 5: at the first position where only one holds a capital, that one
// sorts after.
int CompareCase(const QByteArray& a, const QByteArray& b)
{
    const qsizetype n = qMin(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const bool capitalA = a[i] >= 'A' && a[i] <= 'Z';
        const bool capitalB = b[i] >= 'A' && b[i] <= 'Z';
        if (capitalA != capitalB)
            return capitalA ? 1 : -1;
    }
    return 0;
}

} // namespace

int CompareRomanized(const QByteArray& a, const QByteArray& b)
{
    bool metV = false;
    bool metCapital = false;
    int result = CompareLetters(a, b, metV, metCapital);
    if (result == 0 && metV)
        result = CompareUV(a, b);
    if (result == 0 && a.size() != b.size())
        result = a.size() < b.size() ? -1 : 1;
    if (result == 0 && a.size() > 1 && b.size() > 1)
        result = CompareTones(a, b);
    if (result == 0 && metCapital)
        result = CompareCase(a, b);
    return result;
}
