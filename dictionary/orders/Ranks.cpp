// Ranks of entries and definitions: the rank orders, renumbering and
// moving one rank while shifting those in between.
#include <algorithm>
#include <limits>

#include "dictionary/DictionaryClass.h"
#include "dictionary/orders/OrderSorting.h"
#include "dictionary/store/EntryAccess.h"
#include "platform/values/Rounding.h"

namespace {

constexpr double RankSpan = 99999999.0;

// The rank of 0-based sort position j of count positions: mode 0 counts
// 1, 2, 3 ...; modes 1 and 2 spread the ranks evenly up to 100,000,000
// (mode 1 starting half a step in).
qint32 RankForPosition(int j, int count, int mode)
{
    if (mode != 1 && mode != 2)
        return j + 1;
    const double step = RankSpan / std::max(count - 1, 1);
    return mode == 1 ? RoundHalfEven(step / 2 + j * step) : RoundHalfEven(j * step + 1);
}

// The new rank of an item holding rank when the item at from moves to to.
qint32 ShiftedRank(qint32 rank, qint32 from, qint32 to)
{
    if (to < from && rank >= to && rank <= from)
        return rank + 1;
    if (to > from && rank >= from && rank <= to)
        return rank - 1;
    return rank;
}

} // namespace

void TDictionary::BuildRankOrder(int Mode, bool Renumber)
{
    std::vector<quint32> ranks;
    // Deleted entries, at the end of the order, take no rank.
    const int count = int(SortByRank(ranks));
    if (!Renumber)
        return;
    // The ranks as sorted spare a read of the store at every entry.
    const TChinWordIDArray& ids = SortIndexes[soRank].IDs;
    for (int j = 0; j < count; ++j) {
        const qint32 rank = RankForPosition(j, count, Mode);
        if (qint32(ranks[size_t(ids[j + 1])]) != rank)
            SetRank(ids[j + 1], rank);
    }
}

void TDictionary::BuildRankIndex(int Mode, bool Renumber)
{
    BuildRankOrder(Mode, Renumber);
    RankMode = Mode != 0;
}

void TDictionary::BuildDefRankIndex(int Language, int Mode, bool Renumber)
{
    if (Language < 1 || Language > DefinitionLanguageCount)
        return;
    TDefIDArray sorted = StoredDefinitionsOf(Language);
    StableSortByKey(sorted, 1, sorted.size(), [this](int d) { return quint32(GetDefinitionRank(d)); });
    const int count = int(sorted.size()) - 1;
    for (int j = 0; Renumber && j < count; ++j) {
        const qint32 rank = RankForPosition(j, count, Mode);
        if (GetDefinitionRank(sorted[j + 1]) != rank)
            SetDefinitionRank(sorted[j + 1], rank);
    }
    DefSortIndexes[Language][dsoRank].IDs = std::move(sorted);
    DefSortIndexes[Language][dsoRank].Built = true;
}

int TDictionary::GetMaxRank()
{
    qint32 highest = -1;
    for (int e = 1; e <= Entries.Count; ++e)
        if (IsValidEntry(e))
            highest = std::max(highest, GetRank(e));
    return Entries.Count > 0 ? highest : -1;
}

// Entries without definitions go behind all others, keeping their order.
void TDictionary::RenumberEntryRanks(int Mode)
{
    const qint64 highest = GetMaxRank();
    for (int e = 1; e <= Entries.Count; ++e) {
        if (!IsValidEntry(e) || CountEntryDefinitions(e) > 0)
            continue;
        const qint64 rank = qint64(GetRank(e)) + highest + 1;
        SetRank(e, qint32(std::min<qint64>(rank, std::numeric_limits<qint32>::max())));
    }
    BuildRankIndex(Mode, true);
}

void TDictionary::RenumberDefinitionRanks(int Mode)
{
    for (int language = 1; language <= DefinitionLanguageCount; ++language)
        BuildDefRankIndex(language, Mode, true);
}

void TDictionary::MoveEntryRank(int FromRank, int ToRank)
{
    if (FromRank <= 0 || ToRank <= 0 || FromRank == ToRank)
        return;
    ToRank = std::min(ToRank, Entries.Count);
    int moved = 0;
    for (int e = 1; e <= Entries.Count && !moved; ++e)
        if (IsValidEntry(e) && GetRank(e) == FromRank)
            moved = e;
    if (!moved || ToRank == FromRank)
        return;
    for (int e = 1; e <= Entries.Count; ++e) {
        if (e == moved || !IsValidEntry(e))
            continue;
        const qint32 rank = GetRank(e);
        const qint32 shifted = ShiftedRank(rank, FromRank, ToRank);
        if (shifted != rank)
            SetRank(e, shifted);
    }
    SetRank(moved, ToRank);
    // Every headword order keeps equal keys in rank order.
    InvalidateSortIndexes();
}

// Definition ranks are counted per language: the move stays among the
// definitions of the main definition language, which the definition index
// lists, and leaves the other languages' ranks alone.
void TDictionary::MoveDefinitionRank(int FromRank, int ToRank)
{
    if (FromRank <= 0 || ToRank <= 0 || FromRank == ToRank)
        return;
    const int language = MainDefinitionLanguage();
    const TDefIDArray ids = StoredDefinitionsOf(language);
    ToRank = std::min(ToRank, int(ids.size()) - 1);
    const auto moved = std::find_if(ids.begin() + 1, ids.end(),
                                    [&](int d) { return GetDefinitionRank(d) == FromRank; });
    if (moved == ids.end() || ToRank == FromRank)
        return;
    for (int i = 1; i < ids.size(); ++i) {
        const qint32 rank = GetDefinitionRank(ids[i]);
        const qint32 shifted = ShiftedRank(rank, FromRank, ToRank);
        if (ids[i] != *moved && shifted != rank)
            SetDefinitionRank(ids[i], shifted);
    }
    SetDefinitionRank(*moved, ToRank);
    DefSortIndexes[language][dsoRank].Built = false;
}
