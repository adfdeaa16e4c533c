#pragma once
// Steps shared by the renderings of stored readings in the Mandarin and
// Cantonese schemes.
#include <QString>

#include "foundation/romanization/RomanizationSchemes.h"

// The first step of every rendering: 'v' as ü (Mandarin), '|' as the middle
// dot and '~' as the ellipsis, with a space beside either shown as a space.
void NormalizeRomanizationInput(const QString& text, TRomanizationScheme code, QString& result);
// Trims leading and trailing spaces and control characters.
void TrimSpacesAndControls(QString& text);
// A space before a syllable that begins with a, e or o becomes an apostrophe.
void InsertPinyinApostrophes(QString& text);
// Joins runs of single-letter syllables ('ka3 la1 O K' -> 'ka3 la1-OK').
void JoinLetterSyllables(QString& text);
// Turns the #31 boundaries around single-letter syllables back into spaces.
void UnmarkLetterSyllables(QString& text);
