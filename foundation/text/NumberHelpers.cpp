/*
 * Reads integers, floats and percentages out of user text, giving a fallback value instead of an
 * error. The integer readers accept ASCII and full-width digits, fold them to ASCII and leave the
 * conversion to TryStrToInt. They differ in how much of the text must be numeric: the whole of it,
 * a leading run, or the first or last run found. The float readers go through the user's locale
 * instead.
 */
#include "foundation/text/NumberHelpers.h"

#include "foundation/text/TextConvert.h"

#include <QLocale>
#include <limits>

namespace {

bool IsAnyWidthDigit(QChar c)
{
    const ushort u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 0xFF10 && u <= 0xFF19);
}

// The digit run [first, last) folded to ASCII, as an integer.
bool RunToInt(const QString& text, qsizetype first, qsizetype last, int& value)
{
    return TryStrToInt(FullWidthToAsciiCopy(text.mid(first, last - first)), value);
}

// Adds the option to those the default locale already has, so with a comma as group separator
// "1,234" is refused, not read as 1234.
QLocale UserNumberLocale()
{
    QLocale locale;
    locale.setNumberOptions(locale.numberOptions() | QLocale::RejectGroupSeparator);
    return locale;
}

} // namespace

int FoldedStrToIntDef(const QString& text, int defaultValue)
{
    // A number starts with a sign, '$' or a digit. Most texts asked are
    // words, which the first character settles without a folded copy.
    if (text.isEmpty())
        return defaultValue;
    const char16_t first = FullWidthToAsciiChar(text.front()).unicode();
    if (first != u'-' && first != u'+' && first != u'$' && (first < u'0' || first > u'9'))
        return defaultValue;
    int value = 0;
    return TryStrToInt(FullWidthToAsciiCopy(text), value) ? value : defaultValue;
}

// Stricter than FoldedStrToIntDef: after an optional sign only digits may follow, so a leading '$'
// gives the default.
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

// Out of range gives 0, not the nearest bound: 255 stays 255 but 256 becomes 0, which callers
// can't tell from a real 0.
int StrToByteDef(const QString& text)
{
    const int value = StrToIntFullWidth(text, 0);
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

// Takes the first digit run and ignores a sign before it: "a-12b34" gives 12. No digits, or a run
// that does not convert, gives 0.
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

// Scans backwards, finding the run's end before its start, so "a12b34c" gives 34.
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

// Returns -1 rather than 0 on failure, so that a text starting with "0" stays distinct from one
// without a leading number.
int LeadingInteger(const QString& text)
{
    qsizetype last = 0;
    while (last < text.size() && IsAnyWidthDigit(text[last]))
        ++last;
    int value = 0;
    return last > 0 && RunToInt(text, 0, last, value) ? value : -1;
}

int PercentOf(qint64 part, qint64 total)
{
    // A zero total has no share to give; a negative share is clamped to 0.
    if (total == 0 || part == 0 || (part < 0) != (total < 0))
        return 0;
    // Negating as unsigned is defined even for the smallest qint64, whose magnitude does not fit
    // the signed type. With equal signs, -30 of -100 gives 30.
    const quint64 a = part < 0 ? 0 - quint64(part) : quint64(part);
    const quint64 b = total < 0 ? 0 - quint64(total) : quint64(total);
    // Caps the share, so 150 of 100 is 100; below this point a is less than b.
    if (a >= b)
        return 100;
    // Whole-number arithmetic truncates exactly (29 of 100 is 29, not 28).
    if (a <= std::numeric_limits<quint64>::max() / 100)
        return int(a * 100 / b);
    // Here a * 100 would overflow 64 bits, so the share is computed in floating point, at the cost
    // of the exact truncation above.
    return int(static_cast<long double>(a) * 100 / static_cast<long double>(b));
}
