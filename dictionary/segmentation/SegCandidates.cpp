/*
 * Stateless character tests that help decide whether a stretch of text can be a suffix or a name.
 */
#include "dictionary/segmentation/SegCandidates.h"

#include "foundation/text/CharClasses.h"

bool IsPluralSuffix(const QString& Text)
{
    return Text.size() == 1 && IsPluralSuffixChar(Text[0]);
}

bool HasNameChars(const QChar* Text, int Length, bool Simplified)
{
    if (!Text || Length < 1)
        return false;
    int n = 0;
    while (n < Length && !Text[n].isNull())
        ++n;
    // Without this, Text[n - 1] below would read before the text.
    if (n == 0)
        return false;
    // Runs only from n = 3 on.
    for (int i = 1; i < n - 1; ++i)
        if (IsForeignNameChar(Text[i], Simplified))
            return true;
    return IsPlaceNameChar(Text[0], Simplified) || IsPlaceNameChar(Text[n - 1], Simplified);
}
