// The word grid's row order: each compare in both directions, blank cells
// last, equal rows in document order.
#include <gtest/gtest.h>

#include "editor/grid/GridSorting.h"

namespace {

// The rows' texts; a row's document order is its index.
QList<int> Sorted(const QStringList& Texts, TGridCompare Compare, bool Ascending)
{
    return SortGridRows(
        int(Texts.size()), Compare, Ascending, [&Texts](int row) { return Texts[row]; }, [](int row) { return row; });
}

TEST(GridSortingTest, EachCompareInBothDirectionsWithBlanksLast)
{
    const QStringList texts{"b", "", "A", "ccc", "a", "B"};
    const struct {
        const char* Name;
        TGridCompare Compare;
        bool Ascending;
        QList<int> Order;
    } cases[] = {
        // Case ignored: a and A, b and B compare equal and keep their order.
        {"text up", gcCollation, true, {2, 4, 0, 5, 3, 1}},
        {"text down", gcCollation, false, {3, 0, 5, 2, 4, 1}},
        {"length up", gcLength, true, {0, 2, 4, 5, 3, 1}},
        {"length down", gcLength, false, {3, 0, 2, 4, 5, 1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Sorted(texts, c.Compare, c.Ascending), c.Order) << c.Name;
}

TEST(GridSortingTest, NumbersCompareAsNumbers)
{
    const QStringList texts{"10", "9", "", "100", "9"};
    EXPECT_EQ(Sorted(texts, gcNumbers, true), QList<int>({1, 4, 0, 3, 2}));
    EXPECT_EQ(Sorted(texts, gcNumbers, false), QList<int>({3, 0, 1, 4, 2}));
}

TEST(GridSortingTest, TheCompareOfAColumnFollowsTheStyle)
{
    TDocGridState state;
    EXPECT_EQ(GridColumnCompare(state, state.GridColNumber), gcNumbers);
    EXPECT_EQ(GridColumnCompare(state, state.GridColMain), gcCollation);
    state.GridSortStyle = gssTextLength;
    EXPECT_EQ(GridColumnCompare(state, state.GridColMain), gcLength);
    EXPECT_EQ(GridColumnCompare(state, state.GridColNumber), gcNumbers);
    state.GridSortStyle = gssFrequency;
    EXPECT_EQ(GridColumnCompare(state, state.GridColExtra), gcNumbers);
}

}  // namespace
