#pragma once
// Cuts of pattern texts into words. A cut is a number whose decimal digits
// are the lengths of the successive words: 21 cuts three characters into
// two and one.
#include <QString>

#include "foundation/Global.h"

// Text with '/' between the words of Cut. Text of at most one character,
// or a Cut not above 0, comes back as it is. Digits that add up to less
// than the text's length leave the rest as one last word; digits beyond the
// end of the text are dropped; a digit 0 makes no word. So no character is
// lost or invented.
void SplitByCut(const QString& Text, int Cut, QString& Result);

// Whether a pattern's own cut agrees with the word lengths a caller already
// knows (RequiredCut; 0 asks for nothing). Digit k of the pattern's cut is
// compared with the next required digit, except where the pattern text has
// '*' at position k: there consecutive required digits must add up exactly
// to the length of the next star run. Running out of required digits or
// star runs rejects; using up the pattern's digits accepts.
bool CutFitsRequired(const QString& Pattern, int SegPattern, int RequiredCut, const TIntegerArray& Runs);

// The other script's words of a match: its pattern cut like the matched
// one. After a match with exactly one star run, the first '*' is followed
// by the first digit of that run's length and every later '*' by "0";
// otherwise the '*' stay bare.
QString OtherScriptWords(const QString& Pattern, int SegPattern, const TIntegerArray& Runs);
