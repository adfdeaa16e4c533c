#pragma once
// The display forms of stored Cantonese readings (Yale with tone digits)
// and conversion between the Cantonese schemes, always through Yale with
// digits.
#include <QString>

#include "foundation/romanization/RomanizationSchemes.h"

// Code 0 gives the normalised stored form.
void RenderCantoneseRomanization(const QString& stored, TRomanizationScheme code, QString& result);
// fromCode 0, 22 and 23 all mean Yale with digits.
void ConvertCantoneseScheme(QString& text, TRomanizationScheme fromCode, TRomanizationScheme toCode);
