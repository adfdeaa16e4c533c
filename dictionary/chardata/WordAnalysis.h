#pragma once
// The candidates of every character of a word, and conversion of words
// between simplified and traditional characters.
#include <QString>

#include "dictionary/chardata/CharCandidates.h"

// Candidates of the first ten characters of a simplified word: Mandarin
// readings (the first chosen), traditional forms of that reading, and the
// Cantonese readings of the chosen traditional form.
void AnalyseSimplifiedWord(const QString& Text, TWordCharCandidates& Simp, TWordCharCandidates& Trad,
                           TWordReadingCandidates& Mand, TWordReadingCandidates& Cant);
// The same for a traditional word; a character without a simplified form
// leaves Simp.Chars at 0.
void AnalyseTraditionalWord(const QString& Text, TWordCharCandidates& Simp, TWordCharCandidates& Trad,
                            TWordReadingCandidates& Mand, TWordReadingCandidates& Cant);

// The word in the other script; characters after the tenth are kept.
void SimplifiedToTraditional(const QString& Text, QString& Result);
void TraditionalToSimplified(const QString& Text, QString& Result);

// Replace, in place, each character that belongs to one script only by
// its form in the other script.
void ReplaceTraditionalOnlyChars(QString& Text);
void ReplaceSimplifiedOnlyChars(QString& Text);
