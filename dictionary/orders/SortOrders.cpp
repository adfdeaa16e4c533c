// The headword sort orders of the dictionary: built on demand over the
// record index, each a stable sort that starts from the rank order, so
// that entries with equal keys stay in rank order (the lookups return the
// first equal entry as the one of lowest rank). Entries deleted before a
// build go to the end of every order.
#include <algorithm>

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/OrderSorting.h"

namespace {

constexpr quint8 CharSetTraditional = 2;

bool NoTie(int, int)
{
    return false;
}

// The first four code units, a missing unit below every other: the key
// orders headwords as their full comparison does wherever it differs.
quint64 LeadingUnitsKey(QStringView word)
{
    quint64 key = 0;
    for (int i = 0; i < 4; ++i)
        key = (key << 16) | (i < word.size() ? word[i].unicode() : 0u);
    return key;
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
        // Ranks spread by a renumbering in mode 1 or 2 (an import or an
        // export under way) are kept: numbering them 1..N here would put
        // entries stored since behind all others, whatever their ranks.
        BuildRankOrder(0, !RankMode);
        return;
    default:
        return;
    }
    SortIndexes[Order].Built = true;
}

// Entries deleted since the last rebuild go behind all others, in the
// order they had; returns where they begin.
qsizetype TDictionary::MoveDeletedLast(TChinWordIDArray& Ids) const
{
    return std::stable_partition(Ids.begin() + 1, Ids.end(), [this](int e) { return IsValidEntry(e); }) - Ids.begin();
}

// The rank order as it stands: rank as an unsigned 32-bit number, ties in
// entry-number order. Renumbering is left to the caller.
void TDictionary::SortByRank()
{
    TChinWordIDArray ids = IdentityOrder(Entries.Count);
    const qsizetype live = MoveDeletedLast(ids);
    StableSortByKey(ids, 1, live, [this](int e) { return quint32(GetRank(e)); }, NoTie);
    SortIndexes[soRank].IDs = std::move(ids);
    SortIndexes[soRank].Built = true;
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
    StableSortByKey(ids, 1, live, [this](int e) { return ~quint32(GetFrequency(e)); }, NoTie);
    SortIndexes[soFrequency].IDs = std::move(ids);
}

// Code-unit order, a headword before every longer one that begins with it:
// the order of CompareWide11, on which the binary search relies.
void TDictionary::SortByHeadword(bool Simplified)
{
    TChinWordIDArray ids = RankOrder();
    const qsizetype live = MoveDeletedLast(ids);
    const auto word = [&](int e) { return GetHeadwordView(e, Simplified); };
    StableSortByKey(ids, 1, live, [&](int e) { return LeadingUnitsKey(word(e)); },
                    [&](int a, int b) { return word(a).compare(word(b)) < 0; });
    SortIndexes[Simplified ? soSimplified : soTraditional].IDs = std::move(ids);
}
