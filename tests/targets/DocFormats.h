#pragma once
// A TBWDocFormat from its parts, for the conversion tests and benchmarks.
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/vocabulary/DocFormat.h"

inline TBWDocFormat MakeDocFormat(quint8 script, TRomanizationScheme scheme = rsNone, quint8 language = 0,
                                  quint8 segmented = 0)
{
    TBWDocFormat format;
    format.Script = script;
    format.RomanizationScheme = scheme;
    format.DefinitionLanguage = language;
    format.Segmented = segmented;
    return format;
}
