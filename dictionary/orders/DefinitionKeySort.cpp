#include "dictionary/orders/DefinitionKeySort.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "dictionary/orders/DefinitionSortKey.h"
#include "dictionary/orders/OrderSorting.h"
#include "platform/text/CollationKeys.h"

namespace {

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
    quint64 Key;    // eight bytes of the key (at first its first eight), the first most significant
    quint32 Tail;   // the bytes after its first eight, in the tails
    qint32 Def;
};

template <typename TSortTies>
void SortByKeyWords(TKeyed* First, TKeyed* Last, int Depth, const TKeyTails& Tails, TSortTies& sortTies);

// Items sorted by Key, equal Keys by definition number, that share the key
// bytes before Key (eight at each depth), sorted on by the rest of their
// keys, as strcmp orders keys: each run of equal Keys that has not reached
// the end of its keys by the next eight bytes. Each step compares whole
// numbers; no key is compared twice from its start. Runs of equal keys go
// to sortTies.
template <typename TSortTies>
void SortRunsByKeyWords(TKeyed* First, TKeyed* Last, int Depth, const TKeyTails& Tails, TSortTies& sortTies)
{
    for (TKeyed* run = First; run != Last;) {
        TKeyed* end = run + 1;
        while (end != Last && end->Key == run->Key)
            ++end;
        if (end - run > 1 && !PrefixEndsKey(run->Key)) {
            for (TKeyed* item = run; item != end; ++item)
                item->Key = KeyPrefix(Tails.At(item->Tail) + 8 * Depth);
            SortByKeyWords(run, end, Depth + 1, Tails, sortTies);
        } else if (end - run > 1) {
            sortTies(run, end);
        }
        run = end;
    }
}

// The same for items in any order.
template <typename TSortTies>
void SortByKeyWords(TKeyed* First, TKeyed* Last, int Depth, const TKeyTails& Tails, TSortTies& sortTies)
{
    std::sort(First, Last, [](const TKeyed& a, const TKeyed& b) {
        return a.Key != b.Key ? a.Key < b.Key : a.Def < b.Def;
    });
    SortRunsByKeyWords(First, Last, Depth, Tails, sortTies);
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

} // namespace

struct TDefinitionKeySort::TState {
    TState(quint8 Kind, int LastDef, std::function<QByteArrayView(int)> TextOf)
        : Kind(Kind), AsciiKeys(size_t(qMax(LastDef, 0)) + 1), TextOf(std::move(TextOf))
    {
    }

    quint8 Kind;
    TCollationKeys Collation{false};
    TKeyTails Tails;
    std::vector<TKeyed> Keyed;
    // Whether each definition's order key is made of ASCII characters.
    std::vector<bool> AsciiKeys;
    std::function<QByteArrayView(int)> TextOf;
    QByteArray Text;
    QByteArray Key;
};

TDefinitionKeySort::TDefinitionKeySort(quint8 Kind, int LastDef, std::function<QByteArrayView(int)> TextOf)
    : m_state(std::make_unique<TState>(Kind, LastDef, std::move(TextOf)))
{
}

TDefinitionKeySort::~TDefinitionKeySort() = default;

void TDefinitionKeySort::Reserve(int Count)
{
    m_state->Keyed.reserve(size_t(qMax(Count, 0)));
}

void TDefinitionKeySort::Add(int Def)
{
    TState& s = *m_state;
    if (Def < 1 || size_t(Def) >= s.AsciiKeys.size())
        return;
    s.Key.resize(0);
    const QByteArrayView def = s.TextOf(Def);
    bool ascii = AsciiDefinitionSortKey(def, s.Kind, ' ', s.Text);
    int length = 0;
    if (ascii) {
        length = s.Collation.AppendPrimaryKey(QLatin1String(s.Text), s.Key);
    } else {
        const QString orderKey = DefinitionSortKey(def, true, s.Kind, u' ');
        ascii = IsAsciiText(orderKey);
        length = s.Collation.AppendPrimaryKey(orderKey, s.Key);
    }
    s.AsciiKeys[size_t(Def)] = ascii;
    const quint64 prefix = KeyPrefix(s.Key.constData());
    const quint32 tail = PrefixEndsKey(prefix) ? 0 : s.Tails.Add(s.Key.constData() + 8, length - 8);
    s.Keyed.push_back({prefix, tail, Def});
}

QList<qint32> TDefinitionKeySort::Sorted()
{
    TState& s = *m_state;
    TTieOrder sortTies(s.Collation, s.Kind, s.AsciiKeys, s.TextOf);
    // All of them at once by a radix sort: stable, and they came in
    // definition order.
    RadixSortByKey(s.Keyed);
    SortRunsByKeyWords(s.Keyed.data(), s.Keyed.data() + s.Keyed.size(), 0, s.Tails, sortTies);
    QList<qint32> ids(qsizetype(s.Keyed.size()) + 1);
    ids[0] = 0;
    for (size_t i = 0; i < s.Keyed.size(); ++i)
        ids[qsizetype(i) + 1] = s.Keyed[i].Def;
    return ids;
}
