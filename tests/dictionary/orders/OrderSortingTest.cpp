#include <gtest/gtest.h>

#include "dictionary/orders/OrderSorting.h"

namespace {

// Ids whose value is id / 10: equal values must keep their order.
int Compare(qint32 a, qint32 b)
{
    return a / 10 < b / 10 ? -1 : (a / 10 > b / 10 ? 1 : 0);
}

QList<qint32> Expected(const QList<qint32>& ids)
{
    QList<qint32> sorted = ids;
    std::stable_sort(sorted.begin() + 1, sorted.end(), [](qint32 a, qint32 b) { return Compare(a, b) < 0; });
    return sorted;
}

TEST(OrderSorting, FinishesANearlySortedOrder)
{
    QList<qint32> ids = {0, 11, 25, 12, 20, 13, 31, 30, 5};
    const QList<qint32> expected = Expected(ids);
    FinishByComparison(ids, 1, ids.size(), Compare);
    EXPECT_EQ(ids, expected);
}

// Far from its place, the presort costs too many moves: the comparison
// sort takes over with the same stable result.
TEST(OrderSorting, FinishesAReversedOrder)
{
    QList<qint32> ids = {0};
    for (int i = 3000; i > 0; --i)
        ids.append(i);
    const QList<qint32> expected = Expected(ids);
    FinishByComparison(ids, 1, ids.size(), Compare);
    EXPECT_EQ(ids, expected);
}

TEST(OrderSorting, KeyThenTie)
{
    QList<qint32> ids = {0, 7, 3, 9, 4, 8};
    StableSortByKey(ids, 1, ids.size(), [](qint32 id) { return quint64(id % 2); },
                    [](qint32 a, qint32 b) { return a > b; });
    EXPECT_EQ(ids, QList<qint32>({0, 8, 4, 9, 7, 3}));
}

// Keys that differ in low, middle and high bytes, many of them equal: the
// radix passes must keep equal keys in their order.
TEST(OrderSorting, RadixSortIsStableOverEveryByte)
{
    std::vector<TKeyedId> items;
    quint64 state = 12345;
    for (int i = 0; i < 5000; ++i) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        const quint64 pick = state >> 60;
        items.push_back({(pick & 1 ? pick << 56 : 0) | (pick & 2 ? 0xAB00 : 0) | (pick & 12), i});
    }
    std::vector<TKeyedId> expected = items;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const TKeyedId& a, const TKeyedId& b) { return a.Key < b.Key; });
    RadixSortByKey(items);
    for (size_t i = 0; i < items.size(); ++i)
        ASSERT_EQ(items[i].Id, expected[i].Id) << "at " << i;
}

} // namespace
