#include "dictionary/segmentation/CandidateList.h"

#include <algorithm>

namespace {

// Removes the last suffixed form; false when there is none.
bool DropLastSuffixed(TSegCandidates& Candidates)
{
    for (int i = Candidates.Count - 1; i >= 0; --i) {
        if (Candidates.Items[i].SuffixLength == 0)
            continue;
        std::copy(Candidates.Items.begin() + i + 1, Candidates.Items.begin() + Candidates.Count,
                  Candidates.Items.begin() + i);
        --Candidates.Count;
        return true;
    }
    return false;
}

} // namespace

int FindCandidateOfLength(const TSegCandidates& Candidates, int Length, bool FromLast)
{
    const int count = std::clamp<int>(Candidates.Count, 0, MaxSegCandidates);
    for (int n = 0; n < count; ++n) {
        const int i = FromLast ? count - 1 - n : n;
        if (Candidates.Items[i].Length == Length)
            return i;
    }
    return -1;
}

int AppendCandidate(TSegCandidates& Candidates, const TSegCandidate& Item)
{
    if (Candidates.Count >= MaxSegCandidates && (Item.SuffixLength > 0 || !DropLastSuffixed(Candidates)))
        return -1;
    Candidates.Items[Candidates.Count] = Item;
    return Candidates.Count++;
}
