// The orders of the definitions of one language, the sort key by which the
// definition index is listed and searched, and the way back from a
// definition to its entry.
#include "dictionary/orders/DefinitionKeySort.h"
#include "dictionary/orders/DefinitionSortKey.h"
#include "dictionary/orders/OrderSettings.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/store/RecordLayout.h"
#include "foundation/text/NumberHelpers.h"
#include "platform/memory/FreedMemory.h"

namespace {

// The number of a language line "Name=number".
int LanguageNumberOf(const QString& line)
{
    return StrToByteDef(line.mid(line.indexOf(u'=') + 1).trimmed());
}

bool IsDefOrder(int order, int language)
{
    return order >= dsoStored && order <= dsoRank && language >= 1 && language <= DefinitionLanguageCount;
}

} // namespace

void TDictionary::EnsureCurrentDefinitionIndex()
{
    if (!Definitions.Valid)
        RebuildRecordIndex(Entries.Count, Definitions.Count);
}

TDefIDArray TDictionary::StoredDefinitionsOf(int Language)
{
    EnsureCurrentDefinitionIndex();
    TDefIDArray ids{0};
    for (int d = 1; d <= Definitions.Count; ++d)
        if (GetDefinitionLanguage(d) == Language)
            ids.append(d);
    return ids;
}

bool TDictionary::DefSortIndexCurrent(int Order, int Language) const
{
    const TDefsSortIndex& index = DefSortIndexes[Language][Order];
    return index.Built && index.Settings == DefinitionOrderSettings(Order);
}

void TDictionary::BuildDefSortIndex(int Order, int Language)
{
    if (!IsDefOrder(Order, Language))
        return;
    DefSortIndexes[Language][Order].Settings = DefinitionOrderSettings(Order);
    switch (Order) {
    case dsoStored:
        DefSortIndexes[Language][dsoStored].IDs = StoredDefinitionsOf(Language);
        DefSortIndexes[Language][dsoStored].Built = true;
        break;
    case dsoSortKey:
        SortDefinitionsByKey(Language);
        break;
    case dsoRank:
        BuildDefRankIndex(Language, 0, true);
        break;
    }
}

void TDictionary::EnsureDefSortIndex(int Order, int Language)
{
    if (Order != dsoSortKey && Order != dsoRank)
        return;
    EnsureCurrentDefinitionIndex();
    if (IsDefOrder(Order, Language) && !DefSortIndexCurrent(Order, Language))
        BuildDefSortIndex(Order, Language);
}

int TDictionary::DefinitionAtSortPosition(int Position, int Language, int Order)
{
    if (!IsDefOrder(Order, Language))
        return 0;
    // A stale record index renumbers the definitions when it is rebuilt:
    // rebuild first, so no number is read from an order about to go.
    EnsureCurrentDefinitionIndex();
    if (!DefSortIndexCurrent(Order, Language))
        BuildDefSortIndex(Order, Language);
    const TDefIDArray& ids = DefSortIndexes[Language][Order].IDs;
    if (Position < 1 || Position >= ids.size())
        return 0;
    return IsValidDefinition(ids[Position]) ? ids[Position] : 0;
}

// Lower-cased keys with capitalised definitions marked to follow the same
// words in lower case, in the user's locale order (see
// TDefinitionKeySort). Equal keys keep store order.
void TDictionary::SortDefinitionsByKey(int Language)
{
    EnsureCurrentDefinitionIndex();
    // The largest of the sorts starts from the memory actually in use, not
    // on top of what earlier sorts freed.
    ReleaseFreedMemory();
    TDefIDArray ids;
    {
        // The keys live only as long as the sort.
        TDefinitionKeySort sort(LanguageKind(Language), Definitions.Count, [this](int def) { return DefTextView(def); });
        sort.Reserve(GetDefinitionCount(Language));
        for (int d = 1; d <= Definitions.Count; ++d)
            if (GetDefinitionLanguage(d) == Language)
                sort.Add(d);
        ids = sort.Sorted();
    }
    // The keys' memory goes back to the system at once.
    ReleaseFreedMemory();
    DefSortIndexes[Language][dsoSortKey].IDs = std::move(ids);
    DefSortIndexes[Language][dsoSortKey].Built = true;
}

QByteArrayView TDictionary::DefTextView(int Def) const
{
    if (Def < 1 || Def > Definitions.Count)
        return {};
    const TDefIndexRec& item = Definitions.Items[Def];
    const qint64 start = qint64(item.Offset) + RecordLayout::DefText;
    if (item.Offset < 4 || start + item.TextLength > StoreUsed)
        return {};
    return QByteArrayView(Store.constData() + start, item.TextLength);
}

QString TDictionary::SortKeyOfDefinition(int Def)
{
    if (!IsValidDefinition(Def))
        return QString();
    return SortKeyOfDefinition(Def, LanguageKind(GetDefinitionLanguage(Def)));
}

QString TDictionary::SortKeyOfDefinition(int Def, quint8 Kind)
{
    EnsureCurrentDefinitionIndex();
    return DefinitionSortKey(DefTextView(Def), false, Kind, QChar());
}

QString TDictionary::OrderKeyOfDefinition(int Def)
{
    if (!IsValidDefinition(Def))
        return QString();
    return DefinitionOrderKey(DefTextView(Def), LanguageKind(GetDefinitionLanguage(Def)));
}

quint8 TDictionary::LanguageKind(int Language) const
{
    for (const QString& line : Languages) {
        if (!line.contains(u'=') || LanguageNumberOf(line) != Language)
            continue;
        const QString name = line.left(line.indexOf(u'=')).toUpper();
        if (name.startsWith(QLatin1String("ENGLIS")))
            return lkEnglish;
        if (name == QLatin1String("DEUTSCH") || name == QLatin1String("GERMAN"))
            return lkGerman;
        return lkOther;
    }
    return lkOther;
}

// Line 0 of the language list, the language the definition index lists.
int TDictionary::MainDefinitionLanguage() const
{
    const int language = Languages.isEmpty() ? 1 : LanguageNumberOf(Languages.first());
    return language >= 1 && language <= DefinitionLanguageCount ? language : 1;
}

// The entry whose headword record is the last one before the definition in
// the store: a binary search over the headword offsets, right whatever the
// ranks are. Entries deleted since the last rebuild (offset -1) are passed
// over; a definition that was deleted with its entry has none.
int TDictionary::GetDefinitionEntry(int Def)
{
    if (!IsValidDefinition(Def))
        return 0;
    const int offset = Definitions.Items[Def].Offset;
    if (RecordLayout::WordAt(Store, StoreUsed, offset - 4) != RecordLayout::DefinitionMarker)
        return 0;
    int lo = 1;
    int hi = Entries.Count;
    int found = 0;
    while (lo <= hi) {
        const int mid = (lo + hi) / 2;
        int live = mid;
        while (live >= lo && Entries.Items[live].Offset <= 0)
            --live;
        if (live < lo) {
            lo = mid + 1;
        } else if (Entries.Items[live].Offset < offset) {
            found = live;
            lo = mid + 1;
        } else {
            hi = live - 1;
        }
    }
    return IsValidEntry(found) ? found : 0;
}
