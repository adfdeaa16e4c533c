#include "foundation/text/NumberChars.h"

#include <algorithm>

bool IsHalfOrFullWidthDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'０' && u <= u'９');
}

// A switch rather than a string search: this runs for every '#' a pattern
// search tries and for every character of imported text.
bool IsNumberChar(QChar ch)
{
    switch (ch.unicode()) {
    case u'一': case u'二': case u'三': case u'四': case u'五': case u'六':
    case u'七': case u'八': case u'九': case u'十': case u'百': case u'千':
    case u'万': case u'萬': case u'亿': case u'億': case u'两': case u'兩':
        return true;
    default:
        return IsHalfOrFullWidthDigit(ch);
    }
}

bool AllNumberChars(const QString& text)
{
    return std::all_of(text.cbegin(), text.cend(), IsNumberChar);
}

bool IsNumberCharText(const QString& text)
{
    return !text.isEmpty() && AllNumberChars(text);
}
