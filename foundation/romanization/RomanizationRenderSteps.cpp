/*
 * Rewrites a stored reading into the separators and marks that a rendering shows.
 * NormalizeRomanizationInput copies the text into its result; the other steps edit a string in
 * place. They pass information on through the separators themselves: '_' marks a gap that the
 * space handling leaves alone, while a plain space may still become an apostrophe or a hyphen, or
 * vanish.
 */
#include "foundation/romanization/RomanizationRenderSteps.h"

#include "foundation/romanization/RomanizationChars.h"
#include "foundation/romanization/Syllables.h"

namespace {

constexpr char16_t MiddleDot = 0x00B7;
constexpr char16_t Apostrophe = 0x2019;

bool IsJoinSeparator(QChar ch)
{
    return ch == u' ' || ch == u'-' || ch == u'_';
}

// Shows 'stored' as 'shown' and keeps a space beside it as a word gap.
void ExpandStoredMark(QString& text, QChar stored, QChar shown)
{
    // Without the stored mark nothing changes, so a shown mark already in the text keeps the
    // spaces beside it. 'a | b' becomes 'a_·_b'.
    if (!text.contains(stored))
        return;
    text.replace(stored, shown);
    text.replace(QString(shown) + u' ', QString(shown) + u'_');
    text.replace(QString(u' ') + shown, QString(u'_') + shown);
}

} // namespace

void NormalizeRomanizationInput(const QString& text, TRomanizationScheme code, QString& result)
{
    result = text;
    // Only a 'v' directly after n or l is read as ü; any other 'v' stays.
    if (IsMandarinScheme(code) && result.contains(u'v')) {
        result.replace(QStringLiteral("nv"), QStringLiteral("nü"));
        result.replace(QStringLiteral("lv"), QStringLiteral("lü"));
        result.replace(QStringLiteral("Nv"), QStringLiteral("Nü"));
        result.replace(QStringLiteral("Lv"), QStringLiteral("Lü"));
    }
    ExpandStoredMark(result, QChar(u'|'), QChar(MiddleDot));
    ExpandStoredMark(result, QChar(u'~'), QChar(Ellipsis));
}

void InsertPinyinApostrophes(QString& text)
{
    const qsizetype n = text.size();
    // 'xi an' becomes 'xi’an', but 'xi a' keeps its space: two characters must follow the space,
    // and the second must not be a separator.
    for (qsizetype i = 1; i + 2 < n; ++i) {   // 1-based positions 2 .. n-2
        const char16_t next = text[i + 1].unicode();
        if (text[i] == u' ' && (next == u'a' || next == u'e' || next == u'o')
            && !IsJoinSeparator(text[i + 2]))
            text[i] = QChar(Apostrophe);
    }
}

void UnmarkLetterSyllables(QString& text)
{
    for (qsizetype i = text.size() - 1; i >= 1; --i) {   // 1-based positions n .. 2
        if (text[i] != QChar(SyllableBoundary))
            continue;
        const bool oneLetterBefore = i == 1 || text[i - 2] == QChar(SyllableBoundary)
                                     || text[i - 2] == u' ' || text[i - 2] == u'-';
        if (oneLetterBefore)
            text[i] = QChar(u' ');
    }
}

void JoinLetterSyllables(QString& text)
{
    const qsizetype n = text.size();
    QString result;
    result.reserve(n);
    qsizetype lastSeparator = -1;   // 0-based; -1 stands for "before the text"
    bool previousLong = true;
    for (qsizetype i = 0; i < n; ++i) {
        const QChar ch = text[i];
        if (ch != u' ') {
            result.append(ch);
            if (IsJoinSeparator(ch))
                lastSeparator = i;
            continue;
        }
        const bool isLong = i - lastSeparator - 1 >= 2;
        // True when a single letter follows, either at the end of the text or before another
        // separator. In 'ka3 la1 O K' the space before 'O' comes after a long syllable and becomes
        // '-'; the one before 'K' lies between two single letters and goes.
        const bool nextShort = i == n - 2 || (i + 2 < n && IsJoinSeparator(text[i + 2]));
        if (isLong && !previousLong)
            result.append(u'-');
        else if (!nextShort)
            result.append(u' ');
        else if (isLong)
            result.append(u'-');
        // else: the space between single letters goes
        previousLong = isLong;
        lastSeparator = i;
    }
    text = result;
}

void TrimSpacesAndControls(QString& text)
{
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first <= last && text[first].unicode() <= ' ')
        ++first;
    while (last >= first && text[last].unicode() <= ' ')
        --last;
    // Text of blanks only leaves first one past last, so mid gets length 0 and the result is
    // empty.
    if (first > 0 || last < text.size() - 1)
        text = text.mid(first, last - first + 1);
}
