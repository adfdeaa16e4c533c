#pragma once
// The six-byte description of a text's form used by annotation and
// conversion.
#include <QtGlobal>

#include "foundation/romanization/RomanizationSchemes.h"

struct TBWDocFormat {
    quint8 CharacterSet = 0;                  // 0 none, 1 simplified, 2 traditional
    TRomanizationScheme Romanization = rsNone;
    quint8 DefLanguage = 0;                   // 0 none, 1..4
    quint8 Unused = 0;
    quint8 Segmented = 0;                     // the text is already divided into words
    quint8 FirstDefOnly = 0;
};
static_assert(sizeof(TBWDocFormat) == 6);
