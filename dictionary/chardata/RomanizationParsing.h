#pragma once
// Stored readings to syllable slots and back, and slots to the display
// form of any scheme.
#include <QString>

#include "dictionary/chardata/ParsedSyllables.h"
#include "foundation/romanization/RomanizationSchemes.h"

// Parses a stored reading into Syllables (zeroed first; at most ten
// slots). A token that is no known syllable keeps its first character as a
// literal. True when the reading has exactly ExpectedCount tokens.
bool ParseRomanization(const QString& Text, TParsedSyllables& Syllables, TRomanizationScheme Scheme,
                       int ExpectedCount);
// The used slots in stored form: syllables joined by a space, or by the
// slot's own '-' or '_'.
void FormatRomanization(const TParsedSyllables& Syllables, TRomanizationScheme Scheme, QString& Text);
// The first Count slots in the scheme's display form: syllables of a word
// joined invisibly (#31, or an apostrophe before a, e, o) in Pinyin with
// tone marks and by '-' in every other scheme, word breaks as spaces.
void RenderParsedSyllables(const TParsedSyllables& Syllables, TRomanizationScheme Scheme, int Count,
                           QString& Text);
// A stored reading in the scheme's display form; empty for a scheme of
// neither language.
void RenderRomanization(const QString& Text, TRomanizationScheme Scheme, QString& Result);

void CopyCapsAndSeparators(const TParsedSyllables& Source, TParsedSyllables& Dest);
// A hyphen (unless a word break) between a syllable and a neighbouring
// literal.
void MarkSyllableBoundaries(TParsedSyllables& Syllables);
