#pragma once
// The character data: the syllable and character tables and the services
// over them (readings of characters, script conversion, character types,
// syllable texts, parsing and conversion of romanization, words built from
// characters).
#include "dictionary/chardata/CharCandidates.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/chardata/CharReadings.h"
#include "dictionary/chardata/CharTypes.h"
#include "dictionary/chardata/DocWordTexts.h"
#include "dictionary/chardata/ParsedSyllables.h"
#include "dictionary/chardata/RomanizationConversion.h"
#include "dictionary/chardata/RomanizationParsing.h"
#include "dictionary/chardata/RomanizationPunctuation.h"
#include "dictionary/chardata/SyllableTexts.h"
#include "dictionary/chardata/WordAnalysis.h"
#include "dictionary/chardata/WordByChars.h"
