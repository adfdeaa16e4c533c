#pragma once
// The candidates of the characters of a word: readings, and forms in the
// other script. The records are plain and fixed in size; callers zero them
// ("TWordCharCandidates simp{};") and the routines only add to them.
#include <QChar>
#include <QString>

#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/chardata/ParsedSyllables.h"
#include "foundation/romanization/RomanizationSchemes.h"

constexpr int MaxCandidates = 25;
constexpr int MaxWordChars = 10;

// The candidates of one character position: character codes or syllable
// ids from the front, ended by the first 0, never 0 or twice.
struct TCharCandidates {
    quint16 Items[MaxCandidates] = {};
    qint32 Count = 0;      // the number the filling routine reports
    qint32 OwnCount = 0;   // set by CollectMandarinReadings only
};

struct TWordCharCandidates {
    TCharCandidates Slots[MaxWordChars] = {};
    QChar Chars[MaxWordChars] = {};   // chosen or given per position; 0 = none
};

struct TWordReadingCandidates {
    TCharCandidates Slots[MaxWordChars] = {};
    TParsedSyllables Syllables = {};   // the chosen syllable per position
    quint8 Spare[4] = {0, 0, 0, 0};
};

// Adds value at the first free place: false for 0, for a value already
// held, and when all places are taken.
bool AddCandidate(quint16 Value, TCharCandidates& Slot);

// The distinct syllable ids of the character in the scheme's language, in
// row order (CharSet 2: as a traditional character).
void CharSyllables(QChar Char, TRomanizationScheme Scheme, quint8 CharSet, TBWWordArray& Syllables);

// Mandarin syllable ids of the character; with a Cantonese hint the linked
// reading comes first. The last character of a word also gets the erhua
// (for 儿/兒) or the neutral tones of its readings, after its own readings.
// Returns 1 when the hint was found, else the number of own readings.
int CollectMandarinReadings(QChar Char, bool Traditional, bool IsLast, TCharCandidates& Slot,
                            quint16 CantoneseSyllable);
// Cantonese syllable ids of a traditional character, the reading linked to
// MandarinSyllable first. Returns 1 when that link was found, else the
// number of readings added. Count is the caller's to set.
int CollectCantoneseReadings(QChar Char, TCharCandidates& Slot, quint16 MandarinSyllable);
// Traditional forms of a simplified character, those of the given reading
// first (in their rank order). Returns the number added.
int CollectTraditionalForms(QChar SimpChar, quint16 MandarinSyllable, TCharCandidates& Slot, bool FirstOnly);
// Simplified forms of a traditional character, the one of the given
// reading first. Returns the number added.
int CollectSimplifiedForms(QChar TradChar, quint16 MandarinSyllable, TCharCandidates& Slot);

// The neutral-tone id of the same Mandarin syllable; 0 when unknown.
quint16 NeutralToneSyllable(quint16 SyllableId);
