// The headword sort orders of the dictionary: built on demand over the
// record index, each a stable sort that starts from the rank order, so
// that entries with equal keys stay in rank order (the lookups return the
// first equal entry as the one of lowest rank). Entries deleted before a
// build go to the end of every order.
#include <algorithm>

#include "dictionary/DictionaryClass.h"

namespace {

constexpr quint8 CharSetTraditional = 2;

bool IsHeadwordOrder(int order)
{
    return order >= soSimplified && order <= soRank && order != 5;
}

} // namespace

TDictSortOrder SortOrderForCharSet(quint8 CharSet)
{
    return CharSet == CharSetTraditional ? soTraditional : soSimplified;
}

void TDictionary::InvalidateSortIndexes()
{
    for (TChinSortIndex& index : SortIndexes)
        index.Built = false;
}

void TDictionary::InvalidateDefSortIndexes()
{
    for (auto& language : DefSortIndexes)
        for (TDefsSortIndex& index : language)
            index.Built = false;
}

void TDictionary::InvalidateSortIndex(int Order)
{
    if (Order >= 0 && Order < HeadwordSortOrderCount)
        SortIndexes[Order].Built = false;
}

void TDictionary::EnsureSortIndex(int Order)
{
    if (!IsHeadwordOrder(Order))
        return;
    const TChinSortIndex& index = SortIndexes[Order];
    if (!index.Built || index.IDs.size() - 1 < Entries.Count)
        BuildSortIndex(Order);
}

void TDictionary::TrimSortIndex(int Order)
{
    if (Order < 0 || Order >= HeadwordSortOrderCount)
        return;
    TChinSortIndex& index = SortIndexes[Order];
    if (index.Built && index.IDs.size() > Entries.Count + 1)
        index.IDs.resize(Entries.Count + 1);
}

int TDictionary::EntryAtSortPosition(int Position, int Order)
{
    if (Order == 0)
        return IsValidEntry(Position) ? Position : 0;
    if (!IsHeadwordOrder(Order))
        return 0;
    if (!SortIndexes[Order].Built)
        BuildSortIndex(Order);
    const TChinWordIDArray& ids = SortIndexes[Order].IDs;
    if (Position < 0 || Position >= ids.size())
        return 0;
    return IsValidEntry(ids[Position]) ? ids[Position] : 0;
}

void TDictionary::BuildSortIndex(int Order)
{
    switch (Order) {
    case soSimplified:
    case soTraditional:
        SortByHeadword(Order == soSimplified);
        break;
    case soPinyin:
        SortByPinyin();
        break;
    case soCantonese:
        SortByCantonese();
        break;
    case soFrequency:
        SortByFrequency();
        break;
    case soRank:
        BuildRankOrder(0, true);
        return;
    default:
        return;
    }
    SortIndexes[Order].Built = true;
}

void TDictionary::SortEntries(int Order, TChinWordIDArray ids, const std::function<bool(int, int)>& Less)
{
    const int count = Entries.Count;
    QList<bool> live(count + 1);
    for (int e = 1; e <= count; ++e)
        live[e] = IsValidEntry(e);
    std::stable_sort(ids.begin() + 1, ids.end(), [&](int a, int b) {
        if (live[a] != live[b])
            return bool(live[a]);
        return live[a] && Less(a, b);
    });
    SortIndexes[Order].IDs = std::move(ids);
}

// The rank order as it stands: rank as an unsigned 32-bit number, ties in
// entry-number order. Renumbering is left to the caller.
void TDictionary::SortByRank()
{
    QList<quint32> ranks(Entries.Count + 1);
    for (int e = 1; e <= Entries.Count; ++e)
        ranks[e] = quint32(GetRank(e));
    SortEntries(soRank, IdentityOrder(Entries.Count), [&](int a, int b) { return ranks[a] < ranks[b]; });
    SortIndexes[soRank].Built = true;
}

const TChinWordIDArray& TDictionary::RankOrder()
{
    EnsureSortIndex(soRank);
    return SortIndexes[soRank].IDs;
}

void TDictionary::SortByFrequency()
{
    QList<quint32> frequencies(Entries.Count + 1);
    for (int e = 1; e <= Entries.Count; ++e)
        frequencies[e] = quint32(GetFrequency(e));
    SortEntries(soFrequency, RankOrder(), [&](int a, int b) { return frequencies[a] > frequencies[b]; });
}

// Code-unit order, a headword before every longer one that begins with it:
// the order of CompareWide11, on which the binary search relies.
void TDictionary::SortByHeadword(bool Simplified)
{
    QList<QStringView> words(Entries.Count + 1);
    for (int e = 1; e <= Entries.Count; ++e)
        words[e] = GetHeadwordView(e, Simplified);
    SortEntries(Simplified ? soSimplified : soTraditional, RankOrder(),
                [&](int a, int b) { return words[a].compare(words[b]) < 0; });
}
