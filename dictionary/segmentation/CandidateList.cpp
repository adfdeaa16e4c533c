/*
 * Handles the full list by evicting the last suffixed form, then appending.
 */
#include "dictionary/segmentation/CandidateList.h"

namespace {

// Removes the last suffixed form; false when there is none.
bool DropLastSuffixed(TSegCandidates& Candidates)
{
    for (int i = Candidates.Count - 1; i >= 0; --i) {
        if (Candidates.Items[i].SuffixLength == 0)
            continue;
        // Closes the gap in order, so indexes of later candidates drop by one.
        std::copy(Candidates.Items.begin() + i + 1, Candidates.Items.begin() + Candidates.Count,
                  Candidates.Items.begin() + i);
        --Candidates.Count;
        return true;
    }
    return false;
}

} // namespace

int AppendToFullCandidates(TSegCandidates& Candidates, const TSegCandidate& Item)
{
    // The suffix test comes first, so a suffixed newcomer evicts nothing.
    if (Item.SuffixLength > 0 || !DropLastSuffixed(Candidates))
        return -1;
    Candidates.Items[Candidates.Count] = Item;
    return Candidates.Count++;
}
