/*
 * Weighs character counts and the last inserted character against simple thresholds.
 */
#include "targets/word/WordTextRules.h"

#include "targets/TargetPunctuation.h"

quint8 ScriptFromCounts(int chinese, int simplifiedOnly, int traditionalOnly, quint8 defaultScript)
{
    if (chinese <= 1)
        return defaultScript;
    // With 2 simplified-only characters, 3 traditional-only ones keep script 1 (3.0 < 3 fails),
    // while 4 switch it.
    if (defaultScript == 1 && simplifiedOnly * 1.5 < traditionalOnly)
        return 2;
    if (defaultScript == 2 && simplifiedOnly > traditionalOnly * 1.5)
        return 1;
    return defaultScript;
}

bool NeedsSpaceAfterInserted(QChar lastInserted)
{
    return !lastInserted.isNull() && !IsTargetOpeningChar(lastInserted);
}
