// The page view's sizes from hand-made line and row data: the row heights
// of both views and the row tops written back to the lines, the zoom of
// the fit modes, the page column and the centring. Values stay off
// rounding ties.
#include <gtest/gtest.h>

#include "editor/view/PageViewSizes.h"

namespace {

TBWLineData Line(int Height, int Above, int Below, int BorderTop = 0)
{
    TBWLineData line;
    line.Height = Height;
    line.SpaceAbove = Above;
    line.SpaceBelow = Below;
    line.BorderTop = BorderTop;
    line.BorderSpace = 4;
    return line;
}

TBWLineXRef Row(quint8 Kind, int Height, int LineIndex = -1)
{
    TBWLineXRef row;
    row.Kind = Kind;
    row.Height = Height;
    row.Line = LineIndex;
    row.Page = 1;
    return row;
}

// Each row takes its own line's height, borders and space below, and the
// space above of the line before it.
TEST(PageViewSizesTest, SimpleViewRowsTakeTheSpaceAboveOfTheLineBefore)
{
    const QList<TBWLineData> lines = {Line(31, 5, 3), Line(21, 7, 0), Line(10, 9, 1, 2)};
    const struct {
        int zoom;
        QList<int> heights;
    } cases[] = {
        {100, {34, 26, 24}},   // 31+3; 21+5; 10+(2+4)+1+7
        {150, {51, 39, 36}},
        {37, {13, 10, 9}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SimpleViewRowHeights(lines, c.zoom), c.heights) << c.zoom;
    EXPECT_TRUE(SimpleViewRowHeights({}, 100).isEmpty());
}

TEST(PageViewSizesTest, PrintViewRowsScaleTheirElementsHeights)
{
    const QList<TBWLineXRef> rows = {Row(rkGapAbovePage, 25), Row(rkTopMargin, 0), Row(rkLine, 113, 0)};
    EXPECT_EQ(PrintViewRowHeights(rows, 100), QList<int>({25, 0, 113}));
    EXPECT_EQ(PrintViewRowHeights(rows, 60), QList<int>({15, 0, 68}));
    EXPECT_EQ(PrintViewRowHeights(rows, 400), QList<int>({100, 0, 452}));
}

TEST(PageViewSizesTest, RowTopsArePrefixSumsThatNeverGoBack)
{
    EXPECT_EQ(RowTops({10, 0, 25, 7}), QList<int>({0, 10, 10, 35, 42}));
    EXPECT_EQ(RowTops({10, -4, 5}), QList<int>({0, 10, 10, 15}));
    EXPECT_EQ(RowTops({}), QList<int>({0}));
}

TEST(PageViewSizesTest, LinesGetTheTopsOfTheirRows)
{
    // Simple view: row i is line i.
    QList<TBWLineData> lines = {Line(10, 0, 0), Line(10, 0, 0), Line(10, 0, 0)};
    WriteViewTops(lines, {}, {0, 12, 30, 41});
    EXPECT_EQ(lines[1].ViewTop, 12);
    EXPECT_EQ(lines[2].ViewTop, 30);

    // Print view: footnote rows stand out of line order; a line without a
    // row and rows that are no lines give nothing, a line index outside
    // the lines is passed over.
    lines[0].ViewTop = lines[1].ViewTop = lines[2].ViewTop = 99;
    const QList<TBWLineXRef> rows = {Row(rkGapAbovePage, 5), Row(rkLine, 5, 2), Row(rkFooter, 5, 1),
                                     Row(rkLine, 5, 0), Row(rkLine, 5, 7)};
    WriteViewTops(lines, rows, {0, 20, 40, 60, 80, 100});
    EXPECT_EQ(lines[2].ViewTop, 20);
    EXPECT_EQ(lines[0].ViewTop, 60);
    EXPECT_EQ(lines[1].ViewTop, 0);
}

TEST(PageViewSizesTest, SimpleViewBreaksForTheColumnAtTheZoom)
{
    EXPECT_EQ(SimpleViewLayoutWidth(600, 100), 600);
    EXPECT_EQ(SimpleViewLayoutWidth(600, 150), 400);
    EXPECT_EQ(SimpleViewLayoutWidth(700, 300), 233);
    EXPECT_EQ(SimpleViewLayoutWidth(0, 150), 0);
    // A zoom below the document's limits divides as the smallest one.
    EXPECT_EQ(SimpleViewLayoutWidth(600, 0), 6000);
}

// A4: 595 x 842 points, 793 x 1122.7 pixels at 100%.
TEST(PageViewSizesTest, TheFitModesFitTheWidthOrTheWholePage)
{
    constexpr float W = 595.28f, H = 841.89f;
    const struct {
        const char* name;
        int mode, width, height, zoom, expected;
    } cases[] = {
        {"fixed zoom keeps it", zmFixed, 1000, 800, 137, 137},
        {"page width", zmPageWidth, 1000, 800, 100, 120},         // Round(960 / 793 x 100) - 1
        {"page width ignores the height", zmPageWidth, 1000, 90, 100, 120},
        {"page width at 61 pixels", zmPageWidth, 61, 800, 100, 2},   // the caller's clamp makes it 10
        {"page width at 60 pixels keeps it", zmPageWidth, 60, 800, 100, 100},
        {"whole page, tall view: by width", zmWholePage, 600, 2000, 100, 71},
        {"whole page, wide view: by height", zmWholePage, 1600, 600, 100, 52},
        {"whole page, no room", zmWholePage, 30, 10, 100, -1},
        {"an unknown mode keeps it", 7, 1000, 800, 90, 90},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FitZoom(c.mode, c.width, c.height, W, H, c.zoom), c.expected) << c.name;
    EXPECT_EQ(FitZoom(zmPageWidth, 1000, 800, 0, 0, 85), 85) << "a page without size";
}

TEST(PageViewSizesTest, OnlyAFittedPrintViewHidesTheHorizontalScrollBar)
{
    EXPECT_TRUE(PrintViewScrollsSideways(zmFixed, 1000));
    EXPECT_FALSE(PrintViewScrollsSideways(zmPageWidth, 1000));
    EXPECT_FALSE(PrintViewScrollsSideways(zmPageWidth, 61));
    EXPECT_TRUE(PrintViewScrollsSideways(zmPageWidth, 60));
    EXPECT_FALSE(PrintViewScrollsSideways(zmWholePage, 30));
}

// A5: 419.53 points wide, 558.7 pixels at 100%.
TEST(PageViewSizesTest, ThePageColumnIsCentredUnlessItFitsTheWidth)
{
    EXPECT_EQ(PageColumnWidth(419.53f, 100), 558);
    EXPECT_EQ(PageColumnWidth(419.53f, 50), 279);
    EXPECT_EQ(PageColumnWidth(419.53f, 130), 726);
    const struct {
        int mode, viewWidth, page, margin;
    } cases[] = {
        {zmFixed, 1000, 558, 221},      // Trunc(442 / 2)
        {zmFixed, 1001, 558, 221},      // Trunc(443 / 2)
        {zmWholePage, 1000, 558, 221},
        {zmPageWidth, 1000, 558, MarginColumnWidth},
        {zmFixed, 598, 558, MarginColumnWidth},   // no room beyond the margins
        {zmFixed, 599, 558, 20},
        {zmFixed, 300, 558, MarginColumnWidth},   // wider than the view
    };
    for (const auto& c : cases)
        EXPECT_EQ(MarginColumnsWidth(c.mode, c.viewWidth, c.page), c.margin) << c.mode << " " << c.viewWidth;
}

TEST(PageViewSizesTest, MarginsOfHeadersAndFootersFollowTheZoom)
{
    EXPECT_EQ(ZoomedMargin(48, 100), 64);
    EXPECT_EQ(ZoomedMargin(48, 150), 96);
    EXPECT_EQ(ZoomedMargin(54.2f, 130), 94);   // 54 points, 72 pixels
}

}  // namespace
