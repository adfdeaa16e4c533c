/*
 * Reads signed 32-bit integers from text through one routine, ParseInteger, which the public
 * functions call with or without the 0x prefix allowed. It takes the sign, picks base and limit by
 * the prefix, and lets ReadDigits gather the magnitude in 64 bits. The caller's value is written
 * only on success.
 */
#include "platform/values/IntegerText.h"

namespace {

int HexDigitValue(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Reads the digits from position pos to the end into magnitude; false on
// no digits, a foreign character or a value above limit.
bool ReadDigits(const QString& text, qsizetype pos, int base, quint64 limit, quint64& magnitude)
{
    if (pos >= text.size())
        return false;
    magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = HexDigitValue(text[pos]);
        // A hex letter in a decimal number gives 10 or more and fails against the base.
        if (digit < 0 || digit >= base)
            return false;
        magnitude = magnitude * base + quint64(digit);
        // Checking after each digit keeps magnitude within 32 bits before the next multiplication,
        // so a long text cannot overflow it.
        if (magnitude > limit)
            return false;
    }
    return true;
}

} // namespace

namespace {

bool ParseInteger(const QString& text, bool acceptZeroX, int& value)
{
    qsizetype pos = 0;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    quint64 magnitude = 0;
    if (pos < text.size() && text[pos] == u'$') {
        if (!ReadDigits(text, pos + 1, 16, 0xFFFFFFFFu, magnitude))
            return false;
    } else if (acceptZeroX && text.mid(pos, 2).compare(QLatin1String("0x"), Qt::CaseInsensitive) == 0) {
        if (!ReadDigits(text, pos + 2, 16, 0xFFFFFFFFu, magnitude))
            return false;
    } else {
        // The negative limit is one higher so that -2147483648 can be read.
        const quint64 limit = negative ? 0x80000000u : 0x7FFFFFFFu;
        if (!ReadDigits(text, pos, 10, limit, magnitude))
            return false;
    }
    // Hexadecimal values wrap into the signed range, as 32-bit registers do.
    const quint32 bits = quint32(magnitude);
    // Negating as unsigned avoids signed overflow: "-5" becomes 0xFFFFFFFB, which is -5, and
    // "-$FFFFFFFF" gives 1.
    value = int(negative ? quint32(0) - bits : bits);
    return true;
}

} // namespace

bool TryStrToInt(const QString& text, int& value)
{
    return ParseInteger(text, false, value);
}

bool TryStrToIntC(const QString& text, int& value)
{
    return ParseInteger(text, true, value);
}

int StrToIntDef(const QString& text, int defaultValue)
{
    int value = 0;
    // The 0x form counts here too: "0x1F" gives 31.
    return TryStrToIntC(text, value) ? value : defaultValue;
}
