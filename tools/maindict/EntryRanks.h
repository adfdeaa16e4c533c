#pragma once
// The ranks of the shipped dictionary's entries: how often each entry is
// used, most used first, so that a look-up lists the reading and the sense
// a learner means before the rare ones.
//
// - An entry counts jieba's count of its headword (the simplified one,
//   else the traditional one).
// - A single character with several readings splits that count over its
//   entries by how often each reading is used (Unihan's kHanyuPinlu): an
//   entry gets its reading's share of the character's counted readings. A
//   reading kHanyuPinlu does not list gets a tenth of the least share it
//   lists, so it comes after every listed one.
// - Among the entries of one headword (siblings), an entry whose every
//   definition is only a reference to another word ("see ...", "variant
//   of ...", "used in ...") or that has none, and an entry with a
//   capitalised reading (a proper noun) beside one in lower case, rank
//   after every sibling that is neither: their count is taken down to the
//   least count of those siblings, and on equal counts they come last.
// - Among the entries of one headword and one reading (references left
//   out) whose traditional forms differ, the commoner form (kFrequency,
//   FormFrequencies.h) comes first: the rarer forms' count is taken down
//   to the least count of the commonest form's entries, and on equal
//   counts the rarer form comes after the commoner one.
// - Ties keep CC-CEDICT's order.
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include "tools/maindict/FormFrequencies.h"

// kHanyuPinlu: for each character its readings in the stored Pinyin form
// ("shang4", "ma5"), each with its count.
using TPinluCounts = QHash<QChar, QList<std::pair<QString, qint64>>>;

// The kHanyuPinlu lines of a Unihan readings file ("U+4E0A<TAB>kHanyuPinlu<TAB>
// shàng(12308) shang(392)"); needs the character data's syllable tables to
// read the tone marks. Readings it cannot read are left out.
TPinluCounts ReadPinluCounts(const QString& UnihanReadings);

struct TRankedEntry {
    int Entry = 0;
    QString Simplified;
    QString Traditional;
    QString Pinyin;            // stored form
    QStringList Definitions;   // English, as stored
    qint64 Count = 0;          // jieba's count of the headword
    int Line = 0;              // the line on which CC-CEDICT first has it
};

// Whether every definition only refers to another word (or there is none).
bool IsReferenceOnly(const QStringList& Definitions);

// What the ranking decided, for the builder's report.
struct TRankReport {
    int SplitByReading = 0;   // entries whose count was split over the readings of their character
    int References = 0;       // reference-only entries placed after their siblings
    int ProperNouns = 0;      // capitalised readings placed after their siblings
    int RarerForms = 0;       // entries of a rarer traditional form placed after the commoner one
};

// The rank (1 = most used) of each entry, indexed by entry number (item 0
// unused, entries not in the list 0).
QList<int> RankEntries(const QList<TRankedEntry>& Entries, const TPinluCounts& Pinlu,
                       const TCharFrequencies& Frequencies, TRankReport& Report);
