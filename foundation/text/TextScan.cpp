/*
 * Finds, counts and compares characters and strings without changing them. The scanners convert
 * between the 1-based positions of their callers and Qt's 0-based indexes, which also turns Qt's
 * -1 for a miss into 0. The raw pointer comparisons stop at a terminating zero or at a fixed
 * limit, so their callers must supply buffers readable up to whichever comes first.
 */
#include "foundation/text/TextScan.h"

#include "foundation/text/CharClasses.h"

#include <algorithm>

int ScanChar(QChar ch, const QString& text, int start)
{
    // A start outside the text finds nothing; without this test a start of 0 would reach indexOf
    // as -1, which Qt counts from the end.
    if (start < 1 || start > text.size())
        return 0;
    return int(text.indexOf(ch, start - 1)) + 1;
}

int ScanString(const QString& sub, const QString& text, int start)
{
    // indexOf would report an empty sub as found at the start position, so it is ruled out here.
    if (sub.isEmpty() || start < 1 || start > text.size())
        return 0;
    return int(text.indexOf(sub, start - 1)) + 1;
}

int PosCharFrom(QChar ch, const QString& text, int start)
{
    return ScanChar(ch, text, start);
}

int PosStrFrom(const QString& sub, const QString& text, int start)
{
    return ScanString(sub, text, start);
}

bool ContainsChar(QChar ch, const QString& text)
{
    return PosCharFrom(ch, text, 1) > 0;
}

bool ContainsCharA(char ch, const QByteArray& text)
{
    return text.contains(ch);
}

bool ContainsCharAnyWidth(QChar ch, const QString& text)
{
    if (text.contains(ch))
        return true;
    const ushort u = ch.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
        return text.contains(QChar(u - 0xFEE0));
    if (u >= '!' && u <= '~')
        return text.contains(QChar(u + 0xFEE0));
    return false;
}

int LastCharPos(QChar ch, const QString& text, int n)
{
    if (n < 1 || n > text.size())
        n = int(text.size());
    for (int i = n; i >= 1; --i)
        if (text[i - 1] == ch)
            return i;
    return 0;
}

int LastPosStr(const QString& sub, const QString& text)
{
    if (sub.isEmpty())
        return 0;
    return int(text.lastIndexOf(sub)) + 1;
}

int CountCharOccurrences(QChar ch, const QString& text)
{
    return int(text.count(ch));
}

int CountCharIn(const QString& text, QChar ch)
{
    return int(text.count(ch));
}

// A character that occurs twice in chars is counted twice.
int CountAnyCharIn(const QString& text, const QString& chars)
{
    int total = 0;
    for (QChar c : chars)
        total += CountCharIn(text, c);
    return total;
}

int LastOpenParenPos(const QString& text)
{
    const int p = LastCharPos(u'(', text, 0);
    return p > 0 ? p : -1;
}

QString TextInLastParens(const QString& text)
{
    const int p = LastOpenParenPos(text);
    if (p < 0)
        return QString();
    // Everything after the '(' except the final character (normally ')').
    const int len = int(text.size()) - p - 1;
    // p is 1-based and so equals the 0-based index just after the '('. For "word (n.)" p is 6 and
    // len is 9 - 6 - 1 = 2, which gives "n.".
    return len > 0 ? text.mid(p, len) : QString();
}

int FindOpeningBracket(const QString& text)
{
    if (text.size() < 2)
        return -1;
    // The search begins at the second character, so a bracket that opens the text is passed over.
    for (int i = 1; i < text.size(); ++i)
        if (IsOpeningBracket(text[i]))
            return i + 1;
    return -1;
}

namespace {

// Over 16-bit (QChar) and 8-bit (char) texts alike; Char() is the
// terminating zero of either.
template <typename Char>
bool SameZeroTerminated(const Char* a, const Char* b, int n)
{
    if (!a || !b)
        return false;
    if (n <= 0)
        n = 500;
    for (int i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return false;
        // Both texts end here, and nothing behind the terminator may be read.
        if (a[i] == Char())
            return true;
    }
    return true;
}

} // namespace

bool CompareCharsW(const QChar* a, const QChar* b, int n)
{
    return SameZeroTerminated(a, b, n);
}

bool CompareCharsA(const char* a, const char* b, int n)
{
    return SameZeroTerminated(a, b, n);
}

// Texts that agree in their first 500 characters count as equal, whatever follows.
int IndexOfStringExact(const QString& text, const QStringList& list)
{
    for (int i = 0; i < list.size(); ++i)
        if (CompareCharsW(text.constData(), list[i].constData(), 500))
            return i;
    return -1;
}

int CompareWide11(const QChar* a, const QChar* b)
{
    if (!a || !b)
        return 0;
    for (int i = 0; i < 11; ++i) {
        const ushort ca = a[i].unicode();
        const ushort cb = b[i].unicode();
        if (ca != cb)
            return ca < cb ? -1 : 1;
        if (ca == 0)
            return 0;
    }
    return 0;
}

// The word must match all n characters and end there. Against "abc" with n = 3, "ab" gives -1,
// "abc" gives 0 and "abcd" gives 1. text needs no terminator but must hold n characters.
int CompareWordToText(const QChar* word, const QChar* text, int n)
{
    if (!word || !text)
        return 0;
    n = std::min(n, 10);
    for (int i = 0; i < n; ++i) {
        const ushort w = word[i].unicode();
        if (w == 0)
            return -1;
        const ushort t = text[i].unicode();
        if (w != t)
            return w < t ? -1 : 1;
    }
    // All n characters matched, so the next one in word decides; max() keeps a negative n from
    // indexing before the word.
    return word[std::max(n, 0)].isNull() ? 0 : 1;
}

bool StartsWithText(const QString& text, const QString& prefix)
{
    // An empty text starts with nothing, not even an empty prefix.
    return !text.isEmpty() && text.size() >= prefix.size() && text.startsWith(prefix);
}

bool IsEmptyText(const QString& text)
{
    return text.isEmpty();
}

bool IsAsterisk(const QString& text)
{
    return text == u"*";
}
