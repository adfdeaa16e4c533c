/*
 * Cuts romanized text into syllables, writes syllables into a text piece by piece and drops tone
 * digits. Positions in TSyllableData and WriteSyllable are 1-based, hence the - 1 wherever they
 * index a string. '/' parts syllables, but a digit before it does not count as a tone.
 */
#include "foundation/romanization/Syllables.h"

#include "foundation/romanization/RomanizationChars.h"

namespace {

bool StartsCapital(QChar first)
{
    const QChar plain = StripToneMark(first, false, false, true);
    return plain.unicode() >= 'A' && plain.unicode() <= 'Z';
}

TSyllableData SyllableAt(const QString& text, int position)
{
    TSyllableData s;
    s.Start = position;
    s.Capital = StartsCapital(text[position - 1]);
    return s;
}

// #31, space, '-' or '_': the characters after which a tone digit ends a syllable.
bool IsToneDigitFollower(QChar ch)
{
    const char16_t u = ch.unicode();
    return u == SyllableBoundary || u == ' ' || u == '-' || u == '_';
}

} // namespace

bool IsSyllableSeparator(QChar ch)
{
    return IsToneDigitFollower(ch) || ch == u'/';
}

int SplitSyllables(const QString& text, TSyllableDataArray& syllables)
{
    syllables.clear();
    const int n = int(text.size());
    if (n == 0)
        return 0;
    syllables.append(SyllableAt(text, 1));
    // 'ni3 hao3' gives Start 1, Len 3 with a space as separator, then Start 5, Len 4. Two
    // separators in a row leave a syllable of length 0 between them.
    for (int i = 1; i < n; ++i) {
        const QChar ch = text[i - 1];
        if (IsSyllableSeparator(ch)) {
            syllables.last().Separator = ch;
            syllables.append(SyllableAt(text, i + 1));
        } else {
            ++syllables.last().Len;
        }
    }
    // The last character always belongs to the last syllable, even a separator.
    ++syllables.last().Len;
    return int(syllables.size());
}

// Moves position past what it wrote, so that successive calls follow on from one another. A
// position below 1 gives false and changes nothing.
bool WriteSyllable(QString& output, int& position, const QChar* source, int count, QChar tone,
                   QChar separator, bool capitalize)
{
    if (position < 1)
        return false;
    if (!source)
        count = 0;
    count = qMax(count, 0);
    // The source may point into the output itself; keep it as an offset
    // across the resize, which can move the buffer.
    const QChar* begin = output.constData();
    const bool inside = source && source >= begin && source < begin + output.size();
    const qsizetype offset = inside ? source - begin : 0;

    // Grows the output but never shortens it, filling any gap with spaces. For 'hao' with tone '3'
    // and no separator at position 5, needed is 4 + 3 + 1 = 8 and position ends at 9.
    const qsizetype needed = qsizetype(position) - 1 + count + (tone.isNull() ? 0 : 1)
                             + (separator.isNull() ? 0 : 1);
    if (output.size() < needed)
        output.resize(needed, u' ');
    if (inside)
        source = output.constData() + offset;

    // The copy runs from left to right, so a source that overlaps the target must not begin before
    // it.
    QChar* out = output.data() + (position - 1);
    for (int i = 0; i < count; ++i)
        out[i] = source[i];
    if (capitalize && count > 0)
        out[0] = out[0].toUpper();
    position += count;
    if (!tone.isNull())
        output[position++ - 1] = tone;
    if (!separator.isNull())
        output[position++ - 1] = separator;
    return true;
}

// Compacts in place: w never passes i, so d[i + 1] still holds its old character when it is
// tested. 'ni3 hao3' becomes 'ni hao', but 'ma1/ma3' becomes 'ma1/ma'.
void RemoveToneDigits(QString& text)
{
    const qsizetype n = text.size();
    qsizetype w = 0;
    QChar* d = text.data();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = d[i];
        const bool toneDigit = ch.unicode() >= '1' && ch.unicode() <= '6'
                               && (i == n - 1 || IsToneDigitFollower(d[i + 1]));
        if (!toneDigit)
            d[w++] = ch;
    }
    text.truncate(w);
}
