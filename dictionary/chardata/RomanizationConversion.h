#pragma once
// Converting free romanization (typed or imported in any scheme: syllables
// run together, capitals, acronyms, punctuation) into the stored form or
// into another scheme's display form.
#include <QString>

#include "dictionary/chardata/ParsedSyllables.h"
#include "foundation/romanization/RomanizationSchemes.h"

// ToScheme 0 gives the stored form. True when Text was replaced; false,
// with Text as it was, when a part of it is no syllable of FromScheme, when
// nothing was recognised, or when the schemes differ in language. From
// equal to To is true with Text untouched.
bool ConvertRomanization(QString& Text, TRomanizationScheme FromScheme, TRomanizationScheme ToScheme);

// The steps of ConvertRomanization over one token (open for their tests).
// Takes the longest syllable at the front of Token into the next slot; a
// shorter second reading of the front makes it ambiguous (false). A single
// character that is no syllable, or a spelled letter (Pending), becomes a
// literal slot. Consumed characters are removed from Token.
bool MatchLeadingSyllable(QString& Token, TParsedSyllables& Slots, int MaxLen, TRomanizationScheme Scheme,
                          bool& Pending, bool& Capital, int& Count);
// Cuts a lower-case rest of 2..70 characters into 2 to 5 syllables, as few
// as will do, the longest first piece first; in Pinyin with tone marks a
// cut that would need an apostrophe is taken only when no cut into as many
// pieces does without one.
bool MatchSyllableSplit(const QString& Token, TParsedSyllables& Slots, int MaxLen, TRomanizationScheme Scheme,
                        bool& Capital, int& Count);
