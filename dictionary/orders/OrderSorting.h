#pragma once
// Stable sorting steps shared by the sort orders. Each order sorts the
// range [first, last) of an id array whose element 0 is unused.
#include <algorithm>
#include <array>
#include <type_traits>
#include <vector>

#include <QList>
#include <QStringView>
#include <QtGlobal>

// The first four code units of a headword, a missing unit below every
// other: the key orders headwords as their full comparison does wherever
// it differs, and equal keys of headwords of at most four units (which hold
// no U+0000) are equal headwords.
inline quint64 LeadingUnitsKey(QStringView word)
{
    quint64 key = 0;
    for (int i = 0; i < 4; ++i)
        key = (key << 16) | (i < word.size() ? word[i].unicode() : 0u);
    return key;
}

// The first two code units of a headword, as LeadingUnitsKey orders them;
// half its size, for the keys kept beside the orders.
inline quint32 LookupKey(quint64 leadingUnits)
{
    return quint32(leadingUnits >> 32);
}
constexpr int LookupKeyUnits = 2;

// The first eight bytes of a zero-ended key, zeros after its end, the
// first byte the most significant: prefixes order keys as strcmp does
// wherever they differ.
inline quint64 KeyPrefix(const char* key)
{
    quint64 prefix = 0;
    bool ended = false;
    for (int i = 0; i < 8; ++i) {
        ended = ended || key[i] == '\0';
        prefix = (prefix << 8) | (ended ? 0u : quint8(key[i]));
    }
    return prefix;
}

// Whether the key ended within its prefix (equal prefixes are then equal
// keys).
inline bool PrefixEndsKey(quint64 prefix)
{
    for (int i = 0; i < 8; ++i, prefix >>= 8)
        if ((prefix & 0xFF) == 0)
            return true;
    return false;
}

// An id and its key; 32-bit keys (ranks, frequencies) take half the memory.
struct TKeyedId {
    quint64 Key;
    qint32 Id;
};
struct TKeyedId32 {
    quint32 Key;
    qint32 Id;
};

// Sorts items stably by Key: a least-significant-digit radix sort over the
// bytes, passing over bytes that are the same in every key. Linear in the
// number of items, where a comparison sort of 120,000 ids is not.
template <typename TItem>
void RadixSortByKey(std::vector<TItem>& items)
{
    constexpr int KeyBytes = int(sizeof(items[0].Key));
    if (items.size() < 2)
        return;
    // One counting pass gives the histograms of all bytes.
    std::vector<std::array<quint32, 256>> counts(KeyBytes);
    for (auto& c : counts)
        c.fill(0);
    for (const TItem& item : items)
        for (int b = 0; b < KeyBytes; ++b)
            ++counts[b][(item.Key >> (8 * b)) & 0xFF];
    std::vector<TItem> buffer(items.size());
    for (int b = 0; b < KeyBytes; ++b) {
        std::array<quint32, 256>& count = counts[b];
        if (count[(items.front().Key >> (8 * b)) & 0xFF] == items.size())
            continue;   // every key has this byte: the pass would change nothing
        quint32 sum = 0;
        for (quint32& c : count) {
            const quint32 n = c;
            c = sum;
            sum += n;
        }
        for (const TItem& item : items)
            buffer[count[(item.Key >> (8 * b)) & 0xFF]++] = item;
        items.swap(buffer);
    }
}

// Sorts [first, last) stably: a short run by insertion, which needs no
// working memory (the orders have many runs of two or three), a longer one
// by std::stable_sort.
template <typename TItem, typename TLess>
void StableSortRun(TItem* first, TItem* last, TLess less)
{
    if (last - first > 16) {
        std::stable_sort(first, last, less);
        return;
    }
    for (TItem* i = first + 1; i < last; ++i) {
        TItem item = *i;
        TItem* j = i;
        for (; j > first && less(item, *(j - 1)); --j)
            *j = *(j - 1);
        *j = item;
    }
}

// Sorts ids[first, last) stably by an unsigned key per id (of 32 or 64
// bits), and among equal keys by tieLess; keyOf and tieLess take an id.
template <typename TKeyOf, typename TTieLess>
void StableSortByKey(QList<qint32>& ids, qsizetype first, qsizetype last, TKeyOf keyOf, TTieLess tieLess)
{
    using TItem = std::conditional_t<sizeof(keyOf(0)) <= 4, TKeyedId32, TKeyedId>;
    std::vector<TItem> items;
    items.reserve(size_t(qMax<qsizetype>(last - first, 0)));
    for (qsizetype i = first; i < last; ++i)
        items.push_back({keyOf(ids[i]), ids[i]});
    RadixSortByKey(items);
    // Runs of equal keys are short; only they need the tie-break.
    for (size_t run = 0; run < items.size();) {
        size_t end = run + 1;
        while (end < items.size() && items[end].Key == items[run].Key)
            ++end;
        if (end - run > 1)
            StableSortRun(items.data() + run, items.data() + end,
                          [&](const TItem& a, const TItem& b) { return tieLess(a.Id, b.Id); });
        run = end;
    }
    for (qsizetype i = first; i < last; ++i)
        ids[i] = items[size_t(i - first)].Id;
}

// The same without a tie-break: equal keys keep their order.
template <typename TKeyOf>
void StableSortByKey(QList<qint32>& ids, qsizetype first, qsizetype last, TKeyOf keyOf)
{
    StableSortByKey(ids, first, last, keyOf, [](qint32, qint32) { return false; });
}

// Finishes an order that a presort has brought close to its place: an id
// moves before its predecessor only when the predecessor compares greater,
// so equal ids keep the presort's order. Should the presort have been far
// off, a stable comparison sort finishes the job with the same result.
template <typename TCompare>
void FinishByComparison(QList<qint32>& ids, qsizetype first, qsizetype last, TCompare compare)
{
    const qint64 budget = 32 * qint64(last - first) + 1024;
    qint64 moves = 0;
    for (qsizetype i = first + 1; i < last; ++i) {
        const qint32 id = ids[i];
        qsizetype j = i;
        for (; j > first && compare(ids[j - 1], id) > 0; --j)
            ids[j] = ids[j - 1];
        ids[j] = id;
        moves += i - j;
        if (moves > budget) {
            std::stable_sort(ids.begin() + first, ids.begin() + last,
                             [&](qint32 a, qint32 b) { return compare(a, b) < 0; });
            return;
        }
    }
}
