#pragma once
// Adding to a TSegCandidates list while it keeps its bound of 10: a
// dictionary word or a source-division candidate that finds the list full
// takes the place of the last suffixed form, and a suffixed form that finds
// it full is dropped (so is a source-division candidate when no suffixed
// form is left to give way).
#include "dictionary/segmentation/SegCandidates.h"

// The candidate of that length, searched from the last (FromLast) or the
// first; -1 when none.
int FindCandidateOfLength(const TSegCandidates& Candidates, int Length, bool FromLast);

// Appends a candidate; the 0-based index it got, or -1 when it was dropped.
int AppendCandidate(TSegCandidates& Candidates, const TSegCandidate& Item);
