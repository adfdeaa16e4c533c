#pragma once
// The candidate search of one headword order, made ready once for the
// positions of a run: the checks that TDictionary::CollectSegCandidates
// makes at every call (entries at all, the order's index, the search
// table's currency) are made by Prepare, and hold until the dictionary
// changes. Prepare again after any change, at least once per run.
#include <QChar>
#include <QString>

#include "dictionary/segmentation/SegCandidates.h"
#include "foundation/vocabulary/DocFormat.h"

class TDictionary;
class THeadwordTable;

class TSegCandidateCollector {
public:
    // Order is soSimplified or soTraditional (any other means simplified).
    void Prepare(TDictionary& Dict, int Order);
    // TDictionary::CollectSegCandidates with the order given to Prepare.
    bool Collect(const QString& TextBefore, const QChar* Text, int& MaxLength, TSegCandidates& Candidates,
                 TWordDivisionMode Mode, const QChar* SourceMap, int Remaining, const QString& TextAfter,
                 TSegLookupCache* Cache) const;

private:
    TDictionary* Dict = nullptr;
    const THeadwordTable* Table = nullptr;   // null while the dictionary has no entries
    int Order = 0;
};
