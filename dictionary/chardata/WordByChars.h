#pragma once
// The other script and the readings of a word the dictionary does not
// hold, built character by character from the character tables: for an
// annotation record and for the empty texts of a document word.
#include <QString>

#include "dictionary/chardata/DocWordTexts.h"
#include "foundation/fonts/BWFont.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/vocabulary/DocFormat.h"

// Fills items 0-3 of Info (simplified, traditional, Mandarin and Cantonese
// reading) of a word with a CJK ideograph and 1 to 10 characters in one of
// its scripts; any other word is left as it is. The traditional text is
// converted from a non-empty simplified one (replacing what was there),
// else the simplified from the traditional. When Target's scheme differs
// from Source's, the reading of Target's language is built from each
// character's first reading ("?" for a character without one), followed by
// ReadingSuffix, in Target's display form. A non-empty CharSuffix is
// appended to the simplified text for Target's character set 1, else to
// the traditional text.
void FillWordInfoByChars(TWordInfo& Info, const TBWDocFormat& Source, const TBWDocFormat& Target,
                         const QString& CharSuffix, const QString& ReadingSuffix);

// Fills the empty texts of a document word through its setters: the
// scripts from each other, and each empty reading in the stored form when
// Scheme1 or Scheme2 is of its language. Script is the character set (1
// simplified, 2 traditional) of both descriptions.
void FillDocWordByChars(TDocWordTexts& Word, quint8 Script, TRomanizationScheme Scheme1,
                        TRomanizationScheme Scheme2);
