#include "dictionary/DictionaryLinks.h"

QChar UserFlagChar(int Which)
{
    // Until the settings object is available the letters are their defaults.
    return Which == 1 ? QChar(u'1') : QChar(u'2');
}

bool ReadingsCompareEqual(QByteArrayView A, QByteArrayView B)
{
    // Until the romanization comparison is available only identical
    // readings compare equal.
    return A == B;
}
