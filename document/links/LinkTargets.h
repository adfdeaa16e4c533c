#pragma once
// What counts as a link on a word.
#include "document/BWDocumentWords.h"

// The word names a bookmark to link to: neither empty nor "-".
inline bool HasLinkTarget(const TDocRange& Range)
{
    return !Range.LinkTarget.isEmpty() && Range.LinkTarget != QLatin1String("-");
}
