// The headword sort orders of the dictionary: built on demand over the
// record index, each a stable sort that starts from the rank order, so
// that entries with equal keys stay in rank order (the lookups return the
// first equal entry as the one of lowest rank). Entries deleted before a
// build go to the end of every order.
#include <algorithm>
#include <vector>

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/OrderSettings.h"
#include "dictionary/orders/OrderSorting.h"
#include "dictionary/store/EntryAccess.h"

namespace {

constexpr quint8 CharSetTraditional = 2;

// The key of every entry 1..count, index 0 unused. Reading the records in
// store order, rather than in the order being sorted, keeps the reads
// sequential: a sort that fetched each key where it needs it would wait for
// memory at nearly every entry.
template <typename TKeyOf>
auto KeysInStoreOrder(int count, TKeyOf keyOf)
{
    std::vector<decltype(keyOf(1))> keys(size_t(count) + 1);
    for (int e = 1; e <= count; ++e)
        keys[size_t(e)] = keyOf(e);
    return keys;
}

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

bool TDictionary::SortIndexCurrent(int Order) const
{
    const TChinSortIndex& index = SortIndexes[Order];
    return index.Built && index.Settings == HeadwordOrderSettings(Order);
}

void TDictionary::EnsureSortIndex(int Order)
{
    if (!IsHeadwordOrder(Order))
        return;
    if (!SortIndexCurrent(Order) || SortIndexes[Order].IDs.size() - 1 < Entries.Count)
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
    if (!SortIndexCurrent(Order))
        BuildSortIndex(Order);
    const TChinWordIDArray& ids = SortIndexes[Order].IDs;
    if (Position < 0 || Position >= ids.size())
        return 0;
    return IsValidEntry(ids[Position]) ? ids[Position] : 0;
}

void TDictionary::BuildSortIndex(int Order)
{
    if (IsHeadwordOrder(Order))
        SortIndexes[Order].Settings = HeadwordOrderSettings(Order);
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
        // Ranks spread by a renumbering in mode 1 or 2 (an import or an
        // export under way) are kept: numbering them 1..N here would put
        // entries stored since behind all others, whatever their ranks.
        BuildRankOrder(0, !RankMode);
        break;
    default:
        return;
    }
    if (Order != soRank)
        SortIndexes[Order].Built = true;
}

// Entries deleted since the last rebuild go behind all others, in the
// order they had; returns where they begin.
qsizetype TDictionary::MoveDeletedLast(TChinWordIDArray& Ids) const
{
    // Only DeleteEntry leaves a dead entry in the index, and it counts them.
    if (DeletedEntries == 0)
        return Ids.size();
    return std::stable_partition(Ids.begin() + 1, Ids.end(), [this](int e) { return IsValidEntry(e); }) - Ids.begin();
}

// The rank order as it stands: rank as an unsigned 32-bit number, ties in
// entry-number order. Renumbering is left to the caller, which gets the
// ranks by entry number and the count of live entries at the front.
qsizetype TDictionary::SortByRank(std::vector<quint32>& Ranks)
{
    TChinWordIDArray ids = IdentityOrder(Entries.Count);
    const qsizetype live = MoveDeletedLast(ids);
    Ranks = KeysInStoreOrder(Entries.Count, [this](int e) { return quint32(RankAt(e)); });
    StableSortByKey(ids, 1, live, [&](int e) { return Ranks[size_t(e)]; });
    SortIndexes[soRank].IDs = std::move(ids);
    SortIndexes[soRank].Built = true;
    return live - 1;
}

const TChinWordIDArray& TDictionary::RankOrder()
{
    EnsureSortIndex(soRank);
    return SortIndexes[soRank].IDs;
}

void TDictionary::SortByFrequency()
{
    TChinWordIDArray ids = RankOrder();
    const qsizetype live = MoveDeletedLast(ids);
    // Highest first: the complement ascends where the frequency descends.
    const auto keys = KeysInStoreOrder(Entries.Count, [this](int e) { return ~quint32(FrequencyAt(e)); });
    StableSortByKey(ids, 1, live, [&](int e) { return keys[size_t(e)]; });
    SortIndexes[soFrequency].IDs = std::move(ids);
}

// Code-unit order, a headword before every longer one that begins with it:
// the order of CompareWide11, on which the binary search relies.
void TDictionary::SortByHeadword(bool Simplified)
{
    TChinWordIDArray ids = RankOrder();
    const qsizetype live = MoveDeletedLast(ids);
    const auto word = [&](int e) { return HeadwordAt(e, Simplified); };
    // Equal keys of headwords of at most four units are equal headwords.
    const auto keys = KeysInStoreOrder(Entries.Count, [&](int e) { return LeadingUnitsKey(word(e)); });
    StableSortByKey(ids, 1, live, [&](int e) { return keys[size_t(e)]; }, [&](int a, int b) {
        const QStringView x = word(a);
        const QStringView y = word(b);
        return (x.size() > 4 || y.size() > 4) && x.compare(y) < 0;
    });
    // The keys by position serve the look-ups (FindHeadword).
    TChinSortIndex& index = SortIndexes[Simplified ? soSimplified : soTraditional];
    index.Keys.resize(ids.size());
    index.Keys[0] = 0;
    for (qsizetype p = 1; p < ids.size(); ++p)
        index.Keys[p] = LookupKey(keys[size_t(ids[p])]);
    index.IDs = std::move(ids);
}
