/*
 * Sorts the definitions by the rank of their entry and then by their stored order, and writes each
 * one's place back into the dictionary, so the entry ranks must be set before it runs.
 */
#include "tools/maindict/DefinitionRanks.h"

#include <QHash>
#include <QList>
#include <algorithm>

#include "dictionary/DictionaryClass.h"

int RankDefinitionsByEntry(TDictionary& Dict)
{
    struct TPlace {
        qint32 EntryRank;
        int Position;   // within the entry, in stored order
        int Def;
    };
    QList<TPlace> places;
    QHash<int, int> positions;
    const int count = Dict.GetDefinitionCount(0);
    places.reserve(count);
    for (int d = 1; d <= count; ++d) {
        const int entry = Dict.GetDefinitionEntry(d);
        // A definition without an entry gets no place and is left out of the returned number.
        if (entry > 0)
            places.append({Dict.GetRank(entry), positions[entry]++, d});
    }
    std::sort(places.begin(), places.end(), [](const TPlace& a, const TPlace& b) {
        return a.EntryRank != b.EntryRank ? a.EntryRank < b.EntryRank : a.Position < b.Position;
    });
    for (int i = 0; i < places.size(); ++i)
        Dict.SetDefinitionRank(places[i].Def, i + 1);
    return int(places.size());
}
