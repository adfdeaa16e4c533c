#pragma once
// The own-format rows that give the imported CC-CEDICT entries their
// Cantonese readings, frequencies, ranks and segmentation codes.
#include <QHash>
#include <QString>
#include <QStringList>

#include "tools/chardata/CantoneseSource.h"
#include "tools/maindict/CantoneseSenses.h"
#include "tools/maindict/EntryRanks.h"
#include "tools/maindict/SegmentationBands.h"

class TDictionary;

// jieba's "word count tag" lines: the count of each word.
TWordCounts ReadWordCounts(const QString& Text);

// "traditional<TAB>simplified" of each CC-CEDICT line, first line 0: the
// line on which the headword pair first stands.
using TFileOrder = QHash<QString, int>;
TFileOrder ReadCedictOrder(const QString& Text);

// What building the merge rows decided, for the builder's report.
struct TMergeRowsReport {
    QList<int> SegFrequencyCounts;   // entries per Seg_Frequency code (0..4)
    TRankReport Ranks;
};

// The header "Traditional Simplified Mandarin_0 +Cantonese_0 Rank
// Frequency Seg_Frequency" and one row per entry of Dict, ranked by
// RankEntries over jieba's counts, kHanyuPinlu and kFrequency, with the Cantonese of
// each entry's sense. The '+' makes the Cantonese update the entry its
// other values find.
QStringList BuildMergeRows(TDictionary& Dict, const TCantoneseBySense& Cantonese, const TWordCounts& Jieba,
                           const TFileOrder& Order, const TPinluCounts& Pinlu,
                           const TCharFrequencies& Frequencies, TMergeRowsReport& Report);

// The word's reading in numbered Yale from its Jyutping, with the Pinyin's
// capitals and separators; empty when some syllable is not a Yale syllable
// or the word has not one syllable per character.
QString CantoneseOfWord(const QStringList& Jyutping, const QString& Pinyin, int Characters);
