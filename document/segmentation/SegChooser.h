#pragma once
// Choosing how a run of Chinese characters is divided into words: each
// valid tiling of the run (document/segmentation/Tilings.h) is scored, and
// the scores are compared field by field, the first difference deciding.
// A pure function of the candidates, the tilings and the division mode.
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include "dictionary/segmentation/SegCandidates.h"
#include "document/segmentation/CombInfo.h"
#include "foundation/vocabulary/DocFormat.h"

class TEntrySegCache;

// The score of one valid tiling.
TCombInfo ScoreSegCandidate(const QString& Tiling, const TWordSegCandidates& Candidates);

// True when New beats Best; false on a tie.
bool CompareSegCandidates(const TCombInfo& New, const TCombInfo& Best);

// The index of the best of the valid tilings, listed in enumeration order
// (the order decides ties and the last tiling's treatment in wdKeepAuto);
// -1 for an empty list.
int ChooseSegmentation(const QStringList& Tilings, const TWordSegCandidates& Candidates, TWordDivisionMode Mode);

// The same choice made while the tilings of the run are generated, without
// listing them: the tiling ChooseSegmentation would pick from the list of
// every valid tiling, or an empty text when the run has none. Cache, when
// given, holds the entries' values and the choices already made between
// the runs of one segmentation.
QString ChooseRunSegmentation(const TWordSegCandidates& Candidates, TWordDivisionMode Mode,
                              TEntrySegCache* Cache = nullptr);

// A tiling held without the heap while the run is short.
using TRunTiling = QVarLengthArray<char16_t, 32>;
// The same choice written into Tiling.
void ChooseRunSegmentation(const TWordSegCandidates& Candidates, TWordDivisionMode Mode, TEntrySegCache* Cache,
                           TRunTiling& Tiling);
