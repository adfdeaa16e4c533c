/*
 * Checks rounding to int and to 64 bits: halves go to the even neighbour, and values out of range
 * stop at the limits.
 */
#include <climits>
#include <cmath>
#include <gtest/gtest.h>

#include "platform/values/Rounding.h"

TEST(Rounding, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double value;
        int rounded;
    } cases[] = {
        {0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0}, {-1.5, -2}, {-2.5, -2},
        {2.4999, 2}, {2.5001, 3}, {-2.6, -3}, {7.0, 7}, {0.0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << c.value;
        EXPECT_EQ(RoundHalfEven64(c.value), c.rounded) << c.value;
    }
    // This is 2^32 and a half: too large for an int, and the lower neighbour is the even one.
    EXPECT_EQ(RoundHalfEven64(4294967296.5), 4294967296LL);
}

// A measure far out of range keeps its sign instead of wrapping round.
TEST(Rounding, OutOfRangeValuesStopAtTheEnds)
{
    EXPECT_EQ(RoundHalfEven(1e12), INT_MAX);
    EXPECT_EQ(RoundHalfEven(-1e12), INT_MIN);
    // This rounds down to INT_MAX itself, so the limit is still reached exactly.
    EXPECT_EQ(RoundHalfEven(2147483647.4), INT_MAX);
    EXPECT_EQ(RoundHalfEven(-2147483648.4), INT_MIN);
    EXPECT_EQ(RoundHalfEven(HUGE_VAL), INT_MAX);
    // NaN has no sign or size to keep, so it gives 0.
    EXPECT_EQ(RoundHalfEven(std::nan("")), 0);
    EXPECT_EQ(RoundHalfEven64(1e30), LLONG_MAX);
    EXPECT_EQ(RoundHalfEven64(-HUGE_VAL), LLONG_MIN);
    EXPECT_EQ(RoundHalfEven64(std::nan("")), 0);
}
