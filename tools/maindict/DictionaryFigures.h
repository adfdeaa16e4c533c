#pragma once
// What a learner meets in the shipped dictionary, counted after it is
// built, each figure beside its goal in the builder's report.
#include <QString>
#include <QStringList>

#include "tools/maindict/EntryRanks.h"
#include "tools/maindict/FormFrequencies.h"

class TDictionary;

struct TDictionaryFigures {
    // Single characters with common entries (real definitions, a reading in
    // lower case) of several readings that kHanyuPinlu counts, and those
    // whose first-ranked common entry is not the most used of them.
    int SeveralReadings = 0;
    int LessUsedFirst = 0;
    int ReferencesFirst = 0;     // reference-only entries ranked above a sibling with real definitions
    int RawReferences = 0;       // definitions with CC-CEDICT's "T|S[pin1 yin1]" reference syntax
    int WithoutDefinition = 0;   // entries without any definition
    int Twins = 0;               // entries whose (simplified, traditional, Pinyin) another entry has too
    // Entries of one headword and reading (references left out) whose
    // traditional forms differ in how common they are, and those whose
    // first-ranked entry is not of the commonest form ("后 hou4: 后 before 後").
    int FormGroups = 0;
    QStringList RarerFormFirst;
};

// The entry's English definitions (language 1), in their order.
QStringList EnglishDefinitions(const TDictionary& Dict, int Entry);

TDictionaryFigures CountDictionaryFigures(TDictionary& Dict, const TPinluCounts& Pinlu,
                                          const TCharFrequencies& Frequencies);
QString FormatDictionaryFigures(const TDictionaryFigures& Figures);
