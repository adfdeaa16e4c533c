#pragma once
// Adding to a TSegCandidates list while it keeps its bound of 10: a
// dictionary word or a source-division candidate that finds the list full
// takes the place of the last suffixed form, and a suffixed form that finds
// it full is dropped (so is a source-division candidate when no suffixed
// form is left to give way).
//
// Inline: the candidate search calls both for every headword it finds.
#include <algorithm>

#include "dictionary/segmentation/SegCandidates.h"

// The candidate of that length, searched from the last (FromLast) or the
// first; -1 when none.
inline int FindCandidateOfLength(const TSegCandidates& Candidates, int Length, bool FromLast)
{
    const int count = std::clamp<int>(Candidates.Count, 0, MaxSegCandidates);
    for (int n = 0; n < count; ++n) {
        const int i = FromLast ? count - 1 - n : n;
        if (Candidates.Items[i].Length == Length)
            return i;
    }
    return -1;
}

// AppendCandidate on a full list.
int AppendToFullCandidates(TSegCandidates& Candidates, const TSegCandidate& Item);

// Appends a candidate; the 0-based index it got, or -1 when it was dropped.
inline int AppendCandidate(TSegCandidates& Candidates, const TSegCandidate& Item)
{
    if (Candidates.Count >= MaxSegCandidates)
        return AppendToFullCandidates(Candidates, Item);
    Candidates.Items[Candidates.Count] = Item;
    return Candidates.Count++;
}
