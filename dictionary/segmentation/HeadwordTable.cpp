#include "dictionary/segmentation/HeadwordTable.h"

#include <algorithm>
#include <tuple>

#include "dictionary/DictionaryClass.h"

bool THeadwordTable::IsCurrent(const TDictionary& Dict, int Order) const
{
    const TChinWordIDArray& ids = Dict.SortIndexes[Order].IDs;
    return !FirstRows.empty() && ids.constData() == Source.constData() && ids.size() == Source.size()
           && Dict.GetEntryCount() == EntryCount && Dict.ChangeCount == ChangeCount;
}

void THeadwordTable::Build(const TDictionary& Dict, int Order)
{
    Source = Dict.SortIndexes[Order].IDs;
    EntryCount = Dict.GetEntryCount();
    ChangeCount = Dict.ChangeCount;
    Entries.clear();
    Lengths.clear();
    SegTypes.clear();
    Chars.clear();
    const int last = qMin(EntryCount, int(Source.size()) - 1);
    for (int p = 1; p <= last; ++p) {
        const int entry = Source.at(p);   // read only: the copy must stay shared
        const QStringView headword = Dict.GetHeadwordView(entry, Order == soSimplified);
        if (!Dict.IsValidEntry(entry) || headword.isEmpty() || headword.size() > MaxLength)
            continue;
        std::array<char16_t, MaxLength> chars{};
        std::copy(headword.utf16(), headword.utf16() + headword.size(), chars.begin());
        Entries.push_back(entry);
        Lengths.push_back(quint8(headword.size()));
        SegTypes.push_back(Dict.GetSegType(entry));
        Chars.push_back(chars);
    }
    MarkEntriesWithDefinitions(Dict);
    FirstRows.assign(0x10000, 0);
    int row = 0;
    for (int ch = 0; ch < 0x10000; ++ch) {
        while (row < Count() && Chars[row][0] < ch)
            ++row;
        FirstRows[ch] = row;
    }
    PairRows.clear();
    PairRows.reserve(Count() / 2);
    for (int first = 0; first < Count(); ++first) {
        if (Lengths[first] < 2)
            continue;
        const quint32 key = quint32(Chars[first][0]) << 16 | Chars[first][1];
        int end = first + 1;
        while (end < Count() && Lengths[end] >= 2 && (quint32(Chars[end][0]) << 16 | Chars[end][1]) == key)
            ++end;
        PairRows.insert(key, {first, end});
        first = end - 1;
    }
}

void THeadwordTable::MarkEntriesWithDefinitions(const TDictionary& Dict)
{
    Defined.assign(Entries.size(), true);
    for (int row = 0; row + 1 < Count(); ++row) {
        if (Lengths[row] != Lengths[row + 1] || Chars[row] != Chars[row + 1])
            continue;
        Defined[row] = Dict.CountEntryDefinitions(Entries[row]) > 0;
        Defined[row + 1] = Dict.CountEntryDefinitions(Entries[row + 1]) > 0;
    }
}

// The first row from First whose character Index is not below the text's
// (above it when Above); a headword too short to have that character
// sorts below.
int THeadwordPrefixSearch::LowerBound(int First, int Index, bool Above) const
{
    const char16_t target = Text[Index];
    int lo = First;
    int hi = Hi;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const bool below = Table.Length(mid) <= Index || Table.CharAt(mid, Index) < target
                           || (Above && Table.CharAt(mid, Index) == target);
        if (below)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

bool THeadwordPrefixSearch::Narrow(int Length)
{
    if (Length == 1) {
        Lo = Table.FirstRowOf(Text[0]);
        Hi = Table.EndRowOf(Text[0]);
    } else if (Length == 2) {
        std::tie(Lo, Hi) = Table.RowsOfPair(Text[0], Text[1]);
    } else {
        const int lower = LowerBound(Lo, Length - 1, false);
        Hi = LowerBound(lower, Length - 1, true);
        Lo = lower;
    }
    return Lo < Hi;
}

int THeadwordPrefixSearch::ExactRow(int Length) const
{
    return Lo < Hi && Table.Length(Lo) == Length ? Lo : -1;
}

int THeadwordPrefixSearch::NextEqualRow(int Row) const
{
    const int next = Row + 1;
    return next < Hi && Table.Length(next) == Table.Length(Row) ? next : -1;
}
