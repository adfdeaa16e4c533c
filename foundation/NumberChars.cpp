/*
 * Tests characters and texts for digits and Chinese numerals; IsNumberCharText builds on
 * AllNumberChars, which builds on the character tests.
 */
#include "foundation/NumberChars.h"

#include <algorithm>

bool IsHalfOrFullWidthDigit(QChar ch)
{
    const char16_t u = ch.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'０' && u <= u'９');
}

bool IsNumberChar(QChar ch)
{
    return IsHalfOrFullWidthDigit(ch) || QStringView(u"一二三四五六七八九十百千万萬亿億两兩").contains(ch);
}

bool AllNumberChars(const QString& text)
{
    // Empty text passes here; IsNumberCharText refuses it.
    return std::all_of(text.cbegin(), text.cend(), IsNumberChar);
}

bool IsNumberCharText(const QString& text)
{
    return !text.isEmpty() && AllNumberChars(text);
}
