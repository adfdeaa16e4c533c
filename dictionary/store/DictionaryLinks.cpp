/*
 * Takes the flag letters from the options and reduces the romanization comparison to a yes or no.
 */
#include "dictionary/store/DictionaryLinks.h"

#include "foundation/settings/Options.h"
#include "foundation/romanization/RomanizationCompare.h"

QChar UserFlagChar(int Which)
{
    // Before the settings are loaded the letters are their defaults.
    const TBWOptions* options = GetOptions();
    const QChar letter = Which == 1 ? options->UserFlag1Char : options->UserFlag2Char;
    // A null letter falls back to the digit; any Which but 1 means flag 2.
    if (!letter.isNull())
        return letter;
    return Which == 1 ? QChar(u'1') : QChar(u'2');
}

bool ReadingsCompareEqual(QByteArrayView A, QByteArrayView B)
{
    return CompareRomanized(A.toByteArray(), B.toByteArray()) == 0;
}
