#pragma once
// Stable sorting steps shared by the sort orders. Each order sorts the
// range [first, last) of an id array whose element 0 is unused.
#include <algorithm>
#include <vector>

#include <QList>
#include <QtGlobal>

// Sorts ids[first, last) stably by an unsigned key per id, and among equal
// keys by tieLess; keyOf and tieLess take an id.
template <typename TKeyOf, typename TTieLess>
void StableSortByKey(QList<qint32>& ids, qsizetype first, qsizetype last, TKeyOf keyOf, TTieLess tieLess)
{
    struct TItem {
        quint64 Key;
        qint32 Id;
    };
    std::vector<TItem> items;
    items.reserve(size_t(last - first));
    for (qsizetype i = first; i < last; ++i)
        items.push_back({keyOf(ids[i]), ids[i]});
    std::stable_sort(items.begin(), items.end(), [&](const TItem& a, const TItem& b) {
        return a.Key != b.Key ? a.Key < b.Key : tieLess(a.Id, b.Id);
    });
    for (qsizetype i = first; i < last; ++i)
        ids[i] = items[size_t(i - first)].Id;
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
