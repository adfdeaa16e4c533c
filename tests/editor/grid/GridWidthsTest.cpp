// The word grid's automatic column widths.
#include <gtest/gtest.h>

#include "editor/grid/GridWidths.h"

namespace {

TEST(GridWidthsTest, TheNumberColumnFitsTheWordCountsDigits)
{
    const struct {
        double Size;
        int Words, Width;
    } cases[] = {
        {12, 0, 24}, {12, 99, 24}, {12, 999, 31}, {12, 1000, 38}, {9, 1000, 28}, {12, 60000, 45}, {18, 1000, 57},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GridNumberColumnWidth(c.Size, c.Words), c.Width) << c.Size << " " << c.Words;
}

TEST(GridWidthsTest, TheRestIsSharedByWeight)
{
    // Number, punctuation, main, punctuation, Pinyin, English, extra.
    TDocGridState state;
    state.GridColRom1 = 4;
    state.GridColDef[1] = 5;
    state.GridColExtra = 6;
    // Without the extra column: 1000 - 38 shared by 0.33 + 1 + 0.33 +
    // 1.25 + 1.25 = 4.16.
    QList<int> widths = ArrangeGridWidths(state, 38, -1, 1000);
    EXPECT_EQ(widths, QList<int>({38, 76, 232, 76, 289, 289, 0}));
    // With it, its own width first.
    widths = ArrangeGridWidths(state, 38, 40, 1000);
    EXPECT_EQ(widths[6], 40);
    int total = 0;
    for (int w : widths)
        total += w;
    EXPECT_EQ(total, 1000);
    // Too narrow for the number column: the equal shares stay.
    widths = ArrangeGridWidths(state, 38, -1, 120);
    EXPECT_EQ(widths, QList<int>({20, 20, 20, 20, 20, 20, 0}));
}

}  // namespace
