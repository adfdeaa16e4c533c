/*
 * Reads numbers out of text and computes percentages. The integer readers fold full-width digits
 * to ASCII and end in TryStrToInt, where ParseMagnitude checks the range; their callers turn a
 * failure into a default, 0 or -1. Decimals go through the default QLocale instead, and PercentOf
 * stands apart from the parsing.
 */
#include "foundation/NumberHelpers.h"

#include "foundation/TextConvert.h"

#include <QLocale>
#include <limits>

namespace {

bool IsAnyWidthDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 0xFF10 && u <= 0xFF19);
}

// The value of an ASCII digit in base 10 or 16, -1 for anything else.
int DigitValue(QChar c, int base)
{
    const ushort u = c.unicode();
    int v = -1;
    if (u >= '0' && u <= '9')
        v = u - '0';
    else if (u >= 'a' && u <= 'f')
        v = u - 'a' + 10;
    else if (u >= 'A' && u <= 'F')
        v = u - 'A' + 10;
    // A letter is worth 10 to 15 and so fails this test in base 10.
    return v < base ? v : -1;
}

// The digits of text from index i on as a magnitude; false when there are
// none, when something else follows, or when the value gets out of limit.
bool ParseMagnitude(const QString& text, qsizetype i, int base, quint64 limit, quint64& magnitude)
{
    if (i >= text.size())
        return false;
    magnitude = 0;
    for (; i < text.size(); ++i) {
        const int d = DigitValue(text[i], base);
        if (d < 0)
            return false;
        // The limit is checked after every digit, so the value going into this step is at most
        // 0xFFFFFFFF and the 64-bit product cannot wrap.
        magnitude = magnitude * base + quint64(d);
        if (magnitude > limit)
            return false;
    }
    return true;
}

// The digit run [first, last) folded to ASCII, as an integer.
bool RunToInt(const QString& text, qsizetype first, qsizetype last, int& value)
{
    // Fails when the run is too large for an int, even though it holds digits only.
    return TryStrToInt(FullWidthToAsciiCopy(text.mid(first, last - first)), value);
}

QLocale UserNumberLocale()
{
    QLocale locale;
    // Text such as "1,234" is then refused where the comma groups digits, not read as 1234.
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

// Takes one optional sign, then decimal digits or '$' and hexadecimal digits, with no spaces. On
// failure value keeps what it held.
bool TryStrToInt(const QString& text, int& value)
{
    qsizetype i = 0;
    const bool negative = !text.isEmpty() && text[0] == u'-';
    if (!text.isEmpty() && (text[0] == u'-' || text[0] == u'+'))
        ++i;
    quint64 magnitude = 0;
    if (i < text.size() && text[i] == u'$') {
        // Hexadecimal fills the 32 bits, as stored colours and flags do.
        if (!ParseMagnitude(text, i + 1, 16, 0xFFFFFFFFull, magnitude))
            return false;
        // "$FFFFFFFF" becomes -1. The negation is done unsigned, so "-$80000000" does not
        // overflow.
        const qint32 bits = qint32(quint32(magnitude));
        value = negative ? int(0u - quint32(bits)) : bits;
        return true;
    }
    // A negative number may be one larger in magnitude: "-2147483648" is accepted, "2147483648" is
    // not.
    const quint64 limit = negative ? quint64(std::numeric_limits<int>::max()) + 1 : std::numeric_limits<int>::max();
    if (!ParseMagnitude(text, i, 10, limit, magnitude))
        return false;
    value = negative ? int(-qint64(magnitude)) : int(magnitude);
    return true;
}

int FoldedStrToIntDef(const QString& text, int defaultValue)
{
    int value = 0;
    return TryStrToInt(FullWidthToAsciiCopy(text), value) ? value : defaultValue;
}

// Checks the shape before converting, so the "$1F" form that FoldedStrToIntDef accepts gives the
// default here. A sign alone passes the checks but fails in the conversion, which gives the
// default too.
int StrToIntFullWidth(const QString& text, int defaultValue)
{
    if (text.isEmpty())
        return defaultValue;
    const ushort first = text[0].unicode();
    const bool signOk = first == '+' || first == '-' || first == 0xFE62 || first == 0xFE63;
    if (!signOk && !IsAnyWidthDigit(text[0]))
        return defaultValue;
    for (qsizetype i = 1; i < text.size(); ++i)
        if (!IsAnyWidthDigit(text[i]))
            return defaultValue;
    return FoldedStrToIntDef(text, defaultValue);
}

int StrToByteDef(const QString& text)
{
    const int value = StrToIntFullWidth(text, 0);
    // Out-of-range values are not clamped: "256" gives 0, not 255.
    return value >= 0 && value <= 255 ? value : 0;
}

double StrToDoubleDef(const QString& text, double defaultValue)
{
    bool ok = false;
    const double value = UserNumberLocale().toDouble(text, &ok);
    return ok ? value : defaultValue;
}

float StrToSingleDef(const QString& text, float defaultValue)
{
    bool ok = false;
    const float value = UserNumberLocale().toFloat(text, &ok);
    return ok ? value : defaultValue;
}

// Signs are skipped like any other character: "ab-12c34" gives 12. Text without digits, or a run
// too large for an int, gives 0.
int FirstNumberIn(const QString& text)
{
    qsizetype first = 0;
    while (first < text.size() && !IsAnyWidthDigit(text[first]))
        ++first;
    qsizetype last = first;
    while (last < text.size() && IsAnyWidthDigit(text[last]))
        ++last;
    int value = 0;
    return first < last && RunToInt(text, first, last, value) ? value : 0;
}

// Scans back from the end, so "ab12c34" gives 34.
int LastNumberIn(const QString& text)
{
    qsizetype last = text.size();
    while (last > 0 && !IsAnyWidthDigit(text[last - 1]))
        --last;
    qsizetype first = last;
    while (first > 0 && IsAnyWidthDigit(text[first - 1]))
        --first;
    int value = 0;
    return first < last && RunToInt(text, first, last, value) ? value : 0;
}

int LeadingInteger(const QString& text)
{
    qsizetype last = 0;
    while (last < text.size() && IsAnyWidthDigit(text[last]))
        ++last;
    int value = 0;
    // -1 tells a missing number from a leading 0.
    return last > 0 && RunToInt(text, 0, last, value) ? value : -1;
}

int PercentOf(qint64 part, qint64 total)
{
    // A zero total has no share to give; a negative share is clamped to 0.
    if (total == 0 || part == 0 || (part < 0) != (total < 0))
        return 0;
    // Negating as unsigned also works for the lowest qint64, whose positive value does not fit in
    // a qint64.
    const quint64 a = part < 0 ? 0 - quint64(part) : quint64(part);
    const quint64 b = total < 0 ? 0 - quint64(total) : quint64(total);
    // Only equal signs get this far, so -1 of -4 counts as 1 of 4 and gives 25; larger shares stop
    // at 100.
    if (a >= b)
        return 100;
    // Whole-number arithmetic truncates exactly (29 of 100 is 29, not 28).
    if (a <= std::numeric_limits<quint64>::max() / 100)
        return int(a * 100 / b);
    // Reached only when a * 100 would overflow 64 bits.
    return int(static_cast<long double>(a) * 100 / static_cast<long double>(b));
}
