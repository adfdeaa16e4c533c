#pragma once
// The display form of a stored Mandarin reading in a Pinyin scheme.
#include <QString>

#include "foundation/romanization/RomanizationSchemes.h"

// Codes 1 (tone marks) and 3 (no tones) join the syllables of a word; 0 and
// 2 keep tone digits. markSyllables (code 1 only) keeps syllable boundaries
// as #31 so that views can find the syllables of the shown reading.
void RenderMandarinRomanization(const QString& stored, TRomanizationScheme code,
                                bool markSyllables, QString& result);
