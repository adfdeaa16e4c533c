#pragma once
// Syllable ids and their texts in every romanization scheme, read from the
// syllable tables of the character data.
#include <QString>

#include "dictionary/chardata/ParsedSyllables.h"
#include "foundation/romanization/RomanizationSchemes.h"

// The longest syllable text of the scheme's table column: 6 (Pinyin with
// tone marks), 7 (the other toned schemes), 0 (schemes without tones).
int MaxSyllableLength(TRomanizationScheme Scheme);

// The syllable in the scheme's display spelling; empty for an unknown id.
void SyllableText(quint16 SyllableId, TRomanizationScheme Scheme, QString& Text);
// The stored spelling of the scheme's language (numbered Pinyin with v for
// ü, numbered Yale); "." for an unknown id.
void StoredSyllableText(quint16 SyllableId, TRomanizationScheme Scheme, bool Capital, QString& Text);
// The id of a syllable spelled in the scheme, 0 when unknown.
quint16 SyllableIdFromText(const QString& Text, TRomanizationScheme Scheme);
quint16 SyllableIdFromStored(const QString& Text, TRomanizationScheme Scheme);

// Maps space-separated syllables between two schemes of one language;
// tokens that are no syllable of From stay as they are (a From scheme
// without tones has no column, so nothing is mapped). Empty for schemes of
// different languages.
void MapRomanizationSyllables(const QString& Text, TRomanizationScheme FromScheme, TRomanizationScheme ToScheme,
                              QString& Result);

// Every syllable (token of two or more letters and digits) of a stored
// reading is known; an empty text is valid.
bool IsValidStoredReading(const QString& Text, TRomanizationScheme Scheme);
