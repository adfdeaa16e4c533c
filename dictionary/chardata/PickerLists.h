#pragma once
// The lists of the character picker, filled from the character tables:
// the syllables of a scheme, the characters of a syllable, the radicals,
// the characters of a radical and the characters of a stroke count.
//
// Characters fill a row from left to right; a full row continues on a new
// one. Every cell of every row is written (text, colours, font), so a grid
// can be filled again without clearing it; its rows are rebuilt only when
// their number changes, and an empty list leaves one empty row.
#include <QChar>

#include "dictionary/chardata/PickerGrid.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"

// The placeholder code of the one radical form without a character, and
// the text its cell shows.
constexpr char16_t PlaceholderRadicalCode = 0x03B2;
QString PlaceholderRadicalText();

// The one type bit (TCharTypeMask) a character must carry to be listed:
// ctChinese for CharSet 4 (all), else ctCantonese for a Cantonese scheme,
// else ctTraditional for CharSet 2, else ctSimplified.
int CharTypeFilter(TCharacterSet CharSet, TRomanizationScheme Scheme);

// Three columns: syllable id, the syllable in the scheme, and the
// spelling type-ahead searches (numbered Pinyin or Yale, for the schemes
// with tone marks only). Only syllables that have characters, in id order;
// Sidney Lau and Jyutping in the order of their own spelling.
void FillSyllableGrid(TRomanizationScheme Scheme, TPickerGrid& Grid);
// The characters of a syllable, distinct, in the table's order. For a
// Mandarin scheme with CharSet 4 each simplified character starts a row
// followed by its traditional forms (in maroon, continuation rows from
// column 1), with grid lines; otherwise a plain fill without grid lines.
void FillSyllableCharsGrid(TRomanizationScheme Scheme, TCharacterSet CharSet, quint16 SyllableId,
                           TPickerGrid& Grid);
// The radical forms with Strokes strokes, or with Strokes 0 all of them,
// each stroke count starting a row with the count in a silver column 0.
void FillRadicalGrid(int Strokes, TCharacterSet CharSet, TRomanizationScheme Scheme, TPickerGrid& Grid);
// The characters filed under the radical of the form RadicalChar with
// FurtherStrokes strokes beyond it, or with -1 all of them, grouped by
// that count in a silver column 0 ("Arial" 14, 25 wide).
void FillRadicalCharsGrid(QChar RadicalChar, int FurtherStrokes, TCharacterSet CharSet, TPickerGrid& Grid,
                          TRomanizationScheme Scheme);
// The characters of TotalStrokes strokes.
void FillStrokeCharsGrid(int TotalStrokes, TCharacterSet CharSet, TRomanizationScheme Scheme, TPickerGrid& Grid);
