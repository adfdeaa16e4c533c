#pragma once
// Whether a Cantonese syllable's tone fits a Mandarin tone. Both languages
// continue the four tone categories of Middle Chinese (level, rising,
// departing, entering), split by the voicing of the initial, so one
// category shows in each language as a small set of tones:
//
//   Mandarin 1  level, voiceless initial       Cantonese 1
//   Mandarin 2  level, voiced initial          Cantonese 4
//   Mandarin 3  rising                         Cantonese 2 (voiceless), 5 (sonorant)
//   Mandarin 4  departing, voiced rising       Cantonese 3 (voiceless), 6 (voiced)
//
// The entering tone kept its final -p, -t, -k in Cantonese (tones 1, 3 and
// 6) and spread over all four Mandarin tones: a voiceless initial gave any
// Mandarin tone and Cantonese 1 or 3, a voiced one Mandarin 2 or 4 and
// Cantonese 6. In Mandarin the stops were lost and left open syllables:
// an entering tone never ends in -n or -ng there. The Mandarin neutral
// tone (5) fits every Cantonese tone. The rule is a guide, not a law:
// colloquial readings, changed tones and irregular words break it.
#include <QString>

// Mandarin: one syllable of numbered Pinyin ("hao4", "nu:3"); Jyutping:
// one syllable with its tone digit ("hou3"). False where either has no
// tone digit.
bool KeepsToneCorrespondence(const QString& Mandarin, const QString& Jyutping);
