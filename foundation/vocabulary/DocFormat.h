#pragma once
// The six-byte description of a text's form used by annotation and
// conversion, and the word-division mode that text import passes down to
// the segmentation.
#include <QtGlobal>

#include "foundation/romanization/RomanizationSchemes.h"

struct TBWDocFormat {
    quint8 Script = 0;                             // character set: 0 none, 1 simplified, 2 traditional
    TRomanizationScheme RomanizationScheme = rsNone;
    quint8 DefinitionLanguage = 0;                 // 0 none, 1..4
    quint8 Spare = 0;
    quint8 Segmented = 0;                          // the text is already divided into words
    quint8 FirstDefinitionOnly = 0;
};
static_assert(sizeof(TBWDocFormat) == 6);

// How the division of an imported text into words is treated: ignored,
// kept as a hint, or kept strictly; chosen by whoever imports the text.
using TWordDivisionMode = quint8;
enum : quint8 { wdAutomatic = 0, wdIgnoreAuto = 1, wdIgnoreStrict = 2, wdKeepAuto = 3, wdKeepStrict = 4 };
