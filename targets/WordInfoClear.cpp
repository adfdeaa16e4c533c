/*
 * Replaces each record's font with a default one, carrying InUse across the assignment.
 */
#include "targets/WordInfoClear.h"

void ClearWordInfo(TWordInfo& info)
{
    for (TWordInfRec& record : info.Items) {
        record.Text.clear();
        const bool inUse = record.Font.InUse;
        record.Font = TBWFont();
        record.Font.InUse = inUse;
    }
    info.CapitalizeDef = false;
}
