#include "dictionary/DictionaryLinks.h"

#include "foundation/Options.h"

QChar UserFlagChar(int Which)
{
    // Before the settings are loaded the letters are their defaults.
    const TBWOptions* options = GetOptions();
    const QChar letter = Which == 1 ? options->UserFlag1Char : options->UserFlag2Char;
    if (!letter.isNull())
        return letter;
    return Which == 1 ? QChar(u'1') : QChar(u'2');
}

bool ReadingsCompareEqual(QByteArrayView A, QByteArrayView B)
{
    // Until the romanization comparison is available only identical
    // readings compare equal.
    return A == B;
}
