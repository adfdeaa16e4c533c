// The orders of the definitions of one language, the sort key by which the
// definition index is listed and searched, and the way back from a
// definition to its entry.
#include <algorithm>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

#include "dictionary/orders/DefinitionSortKey.h"
#include "dictionary/orders/OrderSettings.h"
#include "dictionary/orders/OrderSorting.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/store/RecordLayout.h"
#include "foundation/text/NumberHelpers.h"
#include "platform/memory/FreedMemory.h"
#include "platform/text/CollationKeys.h"

namespace {

// The number of a language line "Name=number".
int LanguageNumberOf(const QString& line)
{
    return StrToByteDef(line.mid(line.indexOf(u'=') + 1).trimmed());
}

// Zero-ended byte strings in chunks that never move or get copied as they
// fill: the memory of a sort of 300,000 keys stays near what the keys take.
class TKeyTails {
public:
    // Returns a reference for At.
    quint32 Add(const char* Text, int Length)
    {
        const int size = qBound(0, Length, ChunkSize - 1) + 1;
        if (m_chunks.empty() || m_used + size > ChunkSize) {
            m_chunks.emplace_back(new char[ChunkSize]);
            m_used = 0;
        }
        char* at = m_chunks.back().get() + m_used;
        std::memcpy(at, Text, size_t(size - 1));
        at[size - 1] = '\0';
        const quint32 ref = (quint32(m_chunks.size() - 1) << ChunkBits) | quint32(m_used);
        m_used += size;
        return ref;
    }
    const char* At(quint32 Ref) const { return m_chunks[Ref >> ChunkBits].get() + (Ref & (ChunkSize - 1)); }

private:
    static constexpr int ChunkBits = 20;
    static constexpr int ChunkSize = 1 << ChunkBits;
    std::vector<std::unique_ptr<char[]>> m_chunks;
    int m_used = 0;
};

struct TKeyed {
    quint64 Word;   // eight bytes of the key (at first its first eight), the first most significant
    quint32 Tail;   // the bytes after its first eight, in the tails
    qint32 Def;
};

// Sorts keyed items that share the key bytes before Word (eight at each
// depth) by the rest of their keys, as strcmp orders keys, equal keys by
// definition number: by Word first, then each run of equal Words that has
// not reached the end of its keys by the next eight bytes. Each step
// compares whole numbers; no key is compared twice from its start. Runs of
// equal keys go to sortTies.
template <typename TSortTies>
void SortByKeyWords(TKeyed* First, TKeyed* Last, int Depth, const TKeyTails& Tails, TSortTies& sortTies)
{
    std::sort(First, Last, [](const TKeyed& a, const TKeyed& b) {
        return a.Word != b.Word ? a.Word < b.Word : a.Def < b.Def;
    });
    for (TKeyed* run = First; run != Last;) {
        TKeyed* end = run + 1;
        while (end != Last && end->Word == run->Word)
            ++end;
        if (end - run > 1 && !PrefixEndsKey(run->Word)) {
            for (TKeyed* item = run; item != end; ++item)
                item->Word = KeyPrefix(Tails.At(item->Tail) + 8 * Depth);
            SortByKeyWords(run, end, Depth + 1, Tails, sortTies);
        } else if (end - run > 1) {
            sortTies(run, end);
        }
        run = end;
    }
}

bool IsAsciiText(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// Puts a run of definitions whose primary keys are equal in the order of
// their full keys, equal keys by definition number: the order the run
// comes in. Most such runs are one text under several entries ("taiwan
// pr", "subject"), so the run is first checked for keys that must be
// equal, which is cheaper than making them: keys lowered in A-Z and made of
// ASCII characters, when the collation has no finer difference between
// them than their primary keys show; then the same definition text, or
// the same key.
class TTieOrder {
public:
    TTieOrder(const TCollationKeys& Collation, quint8 Kind, const std::vector<bool>& AsciiKeys,
              std::function<QByteArrayView(int)> TextOf)
        : m_collation(Collation), m_kind(Kind), m_asciiKeys(AsciiKeys), m_textOf(std::move(TextOf))
    {
    }

    void operator()(TKeyed* first, TKeyed* last)
    {
        if (!m_collation.PrimaryKeysAreFull() && !KeysAreEqual(first, last))
            SortByFullKeys(first, last);
    }

private:
    bool KeysAreEqual(const TKeyed* first, const TKeyed* last)
    {
        if (m_collation.LoweredAsciiPrimaryKeysAreFull()
            && std::all_of(first, last, [&](const TKeyed& item) { return m_asciiKeys[size_t(item.Def)]; }))
            return true;
        const QByteArrayView firstText = m_textOf(first->Def);
        bool firstKeyMade = false;
        for (const TKeyed* other = first + 1; other != last; ++other) {
            if (m_textOf(other->Def) == firstText)
                continue;
            if (!firstKeyMade)
                KeyBytes(first->Def, m_firstKey);
            firstKeyMade = true;
            KeyBytes(other->Def, m_otherKey);
            if (m_otherKey != m_firstKey)
                return false;
        }
        return true;
    }

    // The order key of a definition as bytes.
    void KeyBytes(int def, QByteArray& bytes) const
    {
        const QByteArrayView text = m_textOf(def);
        if (!AsciiDefinitionSortKey(text, m_kind, ' ', bytes))
            bytes = DefinitionSortKey(text, true, m_kind, u' ').toUtf8();
    }

    void SortByFullKeys(TKeyed* first, TKeyed* last) const
    {
        QByteArray keys;
        std::vector<std::pair<qsizetype, qint32>> run;   // where the key starts, the definition
        for (TKeyed* item = first; item != last; ++item) {
            run.push_back({keys.size(), item->Def});
            m_collation.AppendKey(DefinitionSortKey(m_textOf(item->Def), true, m_kind, u' '), keys);
        }
        std::stable_sort(run.begin(), run.end(), [&](const auto& a, const auto& b) {
            return std::strcmp(keys.constData() + a.first, keys.constData() + b.first) < 0;
        });
        for (size_t i = 0; i < run.size(); ++i)
            first[i].Def = run[i].second;
    }

    const TCollationKeys& m_collation;
    quint8 m_kind;
    const std::vector<bool>& m_asciiKeys;
    std::function<QByteArrayView(int)> m_textOf;
    QByteArray m_firstKey;
    QByteArray m_otherKey;
};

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
// words in lower case, in the user's locale order. Equal keys keep store
// order. The definitions are sorted by the primary keys of their sort keys
// (see TPrimaryKeys), cut out of ASCII definitions without converting
// them; only definitions whose primary keys tie may need their full
// collation keys (see TTieOrder). The first eight bytes of each primary
// key are held beside its definition, the rest is kept in chunks and read
// eight bytes at a time where the bytes before are equal.
void TDictionary::SortDefinitionsByKey(int Language)
{
    EnsureCurrentDefinitionIndex();
    // The largest of the sorts starts from the memory actually in use, not
    // on top of what earlier sorts freed.
    ReleaseFreedMemory();
    const quint8 kind = LanguageKind(Language);
    std::vector<TKeyed> keyed;
    {
        // The keys live only as long as the sort.
        TCollationKeys collation(false);
        TKeyTails tails;
        std::vector<bool> asciiKeys(size_t(Definitions.Count) + 1);
        keyed.reserve(size_t(GetDefinitionCount(Language)));
        QByteArray text;
        QByteArray key;
        for (int d = 1; d <= Definitions.Count; ++d) {
            if (GetDefinitionLanguage(d) != Language)
                continue;
            key.resize(0);
            const QByteArrayView def = DefTextView(d);
            bool ascii = AsciiDefinitionSortKey(def, kind, ' ', text);
            int length = 0;
            if (ascii) {
                length = collation.AppendPrimaryKey(QLatin1String(text), key);
            } else {
                const QString orderKey = DefinitionSortKey(def, true, kind, u' ');
                ascii = IsAsciiText(orderKey);
                length = collation.AppendPrimaryKey(orderKey, key);
            }
            asciiKeys[size_t(d)] = ascii;
            const quint64 prefix = KeyPrefix(key.constData());
            const quint32 tail = PrefixEndsKey(prefix) ? 0 : tails.Add(key.constData() + 8, length - 8);
            keyed.push_back({prefix, tail, d});
        }
        TTieOrder sortTies(collation, kind, asciiKeys, [this](int def) { return DefTextView(def); });
        SortByKeyWords(keyed.data(), keyed.data() + keyed.size(), 0, tails, sortTies);
    }
    // The keys' memory goes back to the system at once.
    ReleaseFreedMemory();
    TDefIDArray ids(qsizetype(keyed.size()) + 1);
    ids[0] = 0;
    for (size_t i = 0; i < keyed.size(); ++i)
        ids[qsizetype(i) + 1] = keyed[i].Def;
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
