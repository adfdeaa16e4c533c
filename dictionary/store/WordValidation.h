#pragma once
// The acceptance test of a word before it is completed and stored (the
// import runs it on every row; the entry editor checks its own fields).
#include <QString>

#include "dictionary/store/DictionaryTypes.h"

// The longest headword and reading a word may have.
constexpr int HeadwordLimit = 10;
constexpr int ReadingLimit = 79;

// A text counts as present when it has 1..limit characters and does not
// end in "?" (the mark of a text still to be filled in).
bool IsPresentHeadword(const QString& Text);
bool IsPresentReading(const QString& Text);
// Simplified and Pinyin are present, or traditional and a reading.
bool HasUsableTexts(const TChinWordData& Word);

// The condition a word fails, the first in the order they are checked.
enum TWordRejection : quint8 {
    wrAccepted = 0,
    wrSpaceInHeadword = 1,   // a headword holds a space
    wrTooLong = 2,           // a headword above 10, a reading above 79 characters
    wrVariantChar = 3,       // the traditional headword holds a variant character
    wrMissingTexts = 4,      // neither simplified and Pinyin nor traditional and a reading present
    wrLengthMismatch = 5,    // both headwords present, of different lengths
    wrExcludedChar = 6,      // an excluded character in a headword, a non-ASCII one in a reading
    wrUnknownSyllable = 7,   // a reading holds a token that is no syllable
    wrOtherScript = 8,       // a character of the other script only, or no Chinese character
};
constexpr int WordRejectionCount = 9;

TWordRejection WordRejection(const TChinWordData& Word);
// True when the word fails none of the conditions.
bool ValidateWordData(const TChinWordData& Word);
