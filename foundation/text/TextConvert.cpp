/*
 * Folds, filters, trims, re-cases and replaces characters in text, keeping no state between calls.
 * Width folding rests on one character mapping that the in-place, copying and punctuation versions
 * share. Upper-casing and capitalising use a common walk that steps over web and e-mail addresses.
 * The capitalisation copiers work on two spellings of a romanization and line them up separator by
 * separator.
 */
#include "foundation/text/TextConvert.h"

#include "foundation/text/CharClasses.h"
#include "foundation/text/WebAddresses.h"

// Full-width forms run parallel to printable ASCII at a distance of 0xFEE0, so U+FF21 becomes
// 0x41, 'A'. Characters outside the two ranges handled here come back unchanged, the ideographic
// space U+3000 included.
QChar FullWidthToAsciiChar(QChar ch)
{
    const ushort u = ch.unicode();
    if (u >= 0xFF01 && u <= 0xFF5E)
        return QChar(u - 0xFEE0);
    if (u < 0xFE50 || u > 0xFE6B)
        return ch;
    // Small form variants; U+FE51 (small ideographic comma) stays a 、.
    static const char16_t kSmallForms[] = u",\u3001.\uFE53;:?!\uFE58(){}[]#&*+-<>=\uFE67\\$%@";
    // The array has one entry per code from U+FE50 to U+FE6B, so the index stays within 0 to 27:
    // U+FE59 gives index 9, '('. Codes without a counterpart hold themselves, which keeps later
    // entries in place.
    return QChar(kSmallForms[u - 0xFE50]);
}

void FullWidthToAscii(QString& text)
{
    for (QChar& c : text)
        c = FullWidthToAsciiChar(c);
}

QString FullWidthToAsciiCopy(const QString& text)
{
    QString copy = text;
    FullWidthToAscii(copy);
    return copy;
}

QString CjkPunctuationToAscii(const QString& text)
{
    QString result = text;
    for (QChar& c : result) {
        switch (c.unicode()) {
        case 0x3001: c = u','; break;
        case 0x3002: c = u'.'; break;
        case 0x300A: c = QChar(0x00AB); break;
        case 0x300B: c = QChar(0x00BB); break;
        default: break;
        }
    }
    FullWidthToAscii(result);
    return result;
}

void ReplaceSpaceLikes(QString& text)
{
    for (QChar& c : text)
        if (c.unicode() != 0x20 && IsSpaceLike(c))
            c = u' ';
}

QString KeepCjkAndControlChars(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        if (IsCjkIdeograph(c) || (c.unicode() >= 1 && c.unicode() <= 0x1F))
            result.append(c);
    return result;
}

// With stopAtGap only the first run of ideographs is kept: "ab中文c國" with '-' gives "--中文", and
// without stopAtGap "--中文-國". A null replacement drops the other characters.
QString FilterCjkIdeographs(const QString& text, bool stopAtGap, QChar replacement)
{
    QString result;
    result.reserve(text.size());
    bool seenIdeograph = false;
    for (QChar c : text) {
        if (IsCjkIdeograph(c)) {
            seenIdeograph = true;
            result.append(c);
            continue;
        }
        if (stopAtGap && seenIdeograph)
            break;
        if (!replacement.isNull())
            result.append(replacement);
    }
    return result;
}

QString RemoveControlChars(const QString& text)
{
    QString result;
    result.reserve(text.size());
    for (QChar c : text)
        if (c.unicode() > 0x1F)
            result.append(c);
    return result;
}

namespace {

// The text without its leading and trailing characters of code up to last.
QString TrimCodesUpTo(const QString& text, char16_t last)
{
    qsizetype first = 0;
    qsizetype end = text.size();
    while (first < end && text[first].unicode() <= last)
        ++first;
    while (end > first && text[end - 1].unicode() <= last)
        --end;
    return text.mid(first, end - first);
}

}  // namespace

// A blank is above 0x1F and ends the trim, so a control character behind an outer blank stays.
void TrimControlChars(QString& text)
{
    text = TrimCodesUpTo(text, 0x1F);
}

QString TrimBlanksAndControls(const QString& text)
{
    return TrimCodesUpTo(text, 0x20);
}

QString TrimNonAlphanumeric(const QString& text)
{
    auto isAlnum = [](QChar c) { return c.isLetter() || c.isDigit(); };
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first <= last && !isAlnum(text[first]))
        ++first;
    if (first > last)
        return text;   // no letter or digit at all: leave it
    // This needs no bounds test: text[first] is a letter or digit, so the loop stops there at the
    // latest.
    while (!isAlnum(text[last]))
        --last;
    return text.mid(first, last - first + 1);
}

// Expects UTF-8 bytes held one per character. A lead byte yields the replacement and its
// continuation bytes yield nothing, so 61 C3 A9 62 with '-' becomes "a-b". The result is true when
// anything but codes 1 to 127 was met, even if it was only dropped.
bool CollapseUtf8Sequences(QString& text, QChar replacement)
{
    QString result;
    result.reserve(text.size());
    bool changed = false;
    const quint8 repl = quint8(replacement.unicode() & 0xFF);
    for (QChar c : text) {
        // A unit above 0xFF is a whole character, not a byte: it counts as
        // one lead byte. Its low byte would invent a character ('中' would
        // become '-', a syllable separator).
        if (c.unicode() > 0xFF) {
            changed = true;
            if (repl != 0)
                result.append(replacement);
            continue;
        }
        const quint8 b = quint8(c.unicode());
        if (b >= 1 && b <= 127) {
            result.append(QChar(b));
            continue;
        }
        changed = true;
        if (b >= 0xC0 && b <= 0xF7 && repl != 0)
            result.append(replacement);
    }
    text = result;
    return changed;
}

namespace {

// Text with convert applied to every part outside the web and e-mail
// addresses it holds: an address is written as it stands, whatever the
// style or the sentence around it asks (its path and query may depend on
// the case).
template <typename TConvert>
QString OutsideAddresses(const QString& text, TConvert convert)
{
    QString result = text;
    bool wordStart = true;
    for (qsizetype i = 0; i < result.size(); ++i) {
        if (wordStart) {
            // Length 0 means that no address starts here. Otherwise i moves to the last character
            // of the address and the loop's ++i steps past it.
            if (const qsizetype length = WebAddressLength(QStringView(result).mid(i))) {
                i += length - 1;
                wordStart = false;
                continue;
            }
        }
        convert(result, i);
        // Addresses are looked for only at the start of the text and after white space, '(' or
        // '<', not inside a word.
        wordStart = result[i].isSpace() || result[i] == u'(' || result[i] == u'<';
    }
    return result;
}

} // namespace

QString UpperCaseText(const QString& text)
{
    return OutsideAddresses(text, [](QString& s, qsizetype i) { s[i] = s[i].toUpper(); });
}

QString LowerCaseText(const QString& text)
{
    return text.toLower();
}

// Raises first letters and leaves the rest alone: "new york/usa" gives "New York/Usa" with
// allWords and "New york/usa" without.
QString CapitalizeWords(const QString& text, bool allWords)
{
    return OutsideAddresses(text, [allWords](QString& s, qsizetype i) {
        const bool wordStart = i == 0 || (allWords && (s[i - 1] == u' ' || s[i - 1] == u';' || s[i - 1] == u'/'));
        if (wordStart)
            s[i] = s[i].toUpper();
    });
}

namespace {

bool IsAsciiUpper(QChar c)
{
    return c.unicode() >= 'A' && c.unicode() <= 'Z';
}

// The next separator at or after position i (0-based), else the last index.
qsizetype NextSeparatorOrEnd(const QString& text, qsizetype i)
{
    // The index returned may hold no separator, so the caller has to compare it with size() - 1. A
    // start at or past the last index comes back as it is.
    while (i < text.size() - 1 && !IsRomSeparator(text[i]))
        ++i;
    return i;
}

} // namespace

// Carries separators over as well as capitals: "Bei-Jing" turns "bei jing" into "Bei-Jing" if '-'
// and the blank both count as separators. The edits go to a copy that replaces target only when
// both texts run out of separators together, so "beijing" would stay untouched.
void CopyRomCapitalization(const QString& source, QString& target)
{
    if (source.isEmpty() || target.isEmpty())
        return;
    QString copy = target;
    if (IsAsciiUpper(source[0]))
        copy[0] = copy[0].toUpper();
    qsizetype i = 1;
    qsizetype j = 1;
    for (;;) {
        i = NextSeparatorOrEnd(source, i);
        j = NextSeparatorOrEnd(copy, j);
        const bool sourceAtEnd = i >= source.size() - 1;
        const bool copyAtEnd = j >= copy.size() - 1;
        if (sourceAtEnd && copyAtEnd) {
            target = copy;
            return;
        }
        if (sourceAtEnd || copyAtEnd)
            return;
        copy[j] = source[i];
        if (i + 1 < source.size() && j + 1 < copy.size() && IsAsciiUpper(source[i + 1]))
            copy[j + 1] = copy[j + 1].toUpper();
        ++i;
        ++j;
    }
}

// Acts only when exactly one side is marked; otherwise neither side can serve as the model.
void SyncRomCapitalization(QString& a, QString& b)
{
    const bool aMarked = HasCapitalsOrSeparators(a);
    const bool bMarked = HasCapitalsOrSeparators(b);
    if (aMarked && !bMarked)
        CopyRomCapitalization(a, b);
    else if (bMarked && !aMarked)
        CopyRomCapitalization(b, a);
}

void SetLastChar(QString& text, QChar ch)
{
    if (!text.isEmpty())
        text[text.size() - 1] = ch;
}

namespace {

// The replacements below over 16-bit (QString) and 8-bit (QByteArray) text
// alike. Text that does not hold oldText is returned as it is (shared, not
// copied).
template <typename Text>
Text ReplacedIfFound(const Text& text, const Text& oldText, const Text& newText)
{
    // An empty oldText is found in every text, and replace() would then insert newText between all
    // characters.
    if (oldText.isEmpty() || !text.contains(oldText))
        return text;
    Text result = text;
    return result.replace(oldText, newText);
}

template <typename Text, typename Char>
Text ReplacedChars(const Text& text, Char ch, Char replacement)
{
    Text result = text;
    return result.replace(ch, replacement);
}

} // namespace

QString ReplaceAllIfFound(const QString& text, const QString& oldText, const QString& newText)
{
    return ReplacedIfFound(text, oldText, newText);
}

QByteArray ReplaceAllIfFoundA(const QByteArray& text, const QByteArray& oldText, const QByteArray& newText)
{
    return ReplacedIfFound(text, oldText, newText);
}

QString ReplaceCharCopy(const QString& text, QChar ch, QChar replacement)
{
    return ReplacedChars(text, ch, replacement);
}

QByteArray ReplaceCharCopyA(const QByteArray& text, char ch, char replacement)
{
    return ReplacedChars(text, ch, replacement);
}

void ReplaceCharWithString(QChar ch, const QString& replacement, QString& text)
{
    if (text.contains(ch))
        text.replace(ch, replacement);
}

void ReplaceCharByString(QChar ch, const QString& replacement, QString& text)
{
    ReplaceCharWithString(ch, replacement, text);
}

void DeleteChar(QChar ch, QString& text)
{
    ReplaceCharWithString(ch, QString(), text);
}

QString QuoteText(const QString& text)
{
    return u'"' + text + u'"';
}

QString UnquoteText(const QString& text)
{
    // Requiring three characters leaves a lone quote and an empty pair of quotes as they are.
    if (text.size() >= 3 && text.startsWith(u'"') && text.endsWith(u'"'))
        return text.mid(1, text.size() - 2);
    return text;
}

QString AppendPlusNote(const QString& text, const QString& note)
{
    if (note.isEmpty())
        return text;
    // A note with brackets of its own ends up with one pair: "[x]" gives "+[[x]]" and then "+[x]".
    // Double brackets in text itself are not touched.
    QString part = QStringLiteral("+[") + note + u']';
    part.replace(QStringLiteral("[["), QStringLiteral("["));
    part.replace(QStringLiteral("]]"), QStringLiteral("]"));
    return text + u' ' + part;
}

// Cuts after the n-th separator from the end: "a-b-c-d" with n = 2 leaves "c-d" if '-' is a
// separator. With fewer separators, or n below 1, text stays whole.
void KeepLastSyllables(QString& text, int n)
{
    if (n < 1)
        return;
    int found = 0;
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        if (IsRomSeparator(text[i]) && ++found == n) {
            text.remove(0, i + 1);
            return;
        }
    }
}

// Takes one field off the front per call: "a,b,c" gives head "a" and leaves "b,c". Without ch,
// head takes everything and text ends empty, so a caller can loop until text is empty. head and
// text must be different strings.
void SplitAtChar(QString& text, QChar ch, QString& head)
{
    const qsizetype p = text.indexOf(ch);
    if (p < 0) {
        head = text;
        text.clear();
        return;
    }
    head = text.left(p);
    text = text.mid(p + 1, 9999);
}
