#include "dictionary/segmentation/HeadwordPrefixSearch.h"

#include "dictionary/DictionaryClass.h"

THeadwordPrefixSearch::THeadwordPrefixSearch(const TDictionary& Dict, int Order, const QChar* Text)
    : Dict(Dict), Ids(Dict.SortIndexes[Order].IDs), Text(Text), Simplified(Order == soSimplified)
{
    Hi = 1 + qMax(0, qMin(Dict.GetEntryCount(), int(Ids.size()) - 1));
}

int THeadwordPrefixSearch::EntryAt(int Position) const
{
    if (Position < 1 || Position >= Ids.size())
        return 0;
    const int entry = Ids[Position];
    return Dict.IsValidEntry(entry) ? entry : 0;
}

// The first live position from Position on within the range; Hi when none.
int THeadwordPrefixSearch::NextLive(int Position) const
{
    while (Position < Hi && !EntryAt(Position))
        ++Position;
    return Position;
}

// Character Index of the headword at Position against the text's: below 0
// when the headword is shorter or smaller there, above 0 when greater or
// when no live headword follows in the range.
int THeadwordPrefixSearch::CompareCharAt(int Position, int Index) const
{
    const int live = NextLive(Position);
    if (live >= Hi)
        return 1;
    const QStringView headword = Dict.GetHeadwordView(EntryAt(live), Simplified);
    if (headword.size() <= Index)
        return -1;
    return int(headword[Index].unicode()) - int(Text[Index].unicode());
}

// The first position from First whose character Index compares at least 0
// (above 0 when Above).
int THeadwordPrefixSearch::LowerBound(int First, int Index, bool Above) const
{
    int lo = First;
    int hi = Hi;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const int c = CompareCharAt(mid, Index);
        if (Above ? c <= 0 : c < 0)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

bool THeadwordPrefixSearch::Narrow(int Length)
{
    const int index = Length - 1;
    const int lower = LowerBound(Lo, index, false);
    Hi = LowerBound(lower, index, true);
    Lo = lower;
    return NextLive(Lo) < Hi;
}

int THeadwordPrefixSearch::ExactPosition(int Length) const
{
    const int live = NextLive(Lo);
    return live < Hi && Dict.GetHeadwordView(EntryAt(live), Simplified).size() == Length ? live : 0;
}

int THeadwordPrefixSearch::NextEqualPosition(int Position, int Length) const
{
    const int live = NextLive(Position + 1);
    return live < Hi && Dict.GetHeadwordView(EntryAt(live), Simplified).size() == Length ? live : 0;
}
