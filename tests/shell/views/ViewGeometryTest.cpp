#include <gtest/gtest.h>

#include "shell/views/ViewGeometry.h"
#include "tests/support/QtPrinters.h"

namespace {

const QRect Desktop(0, 0, 1280, 800);

TEST(ViewGeometry, WindowsAreKeptOnTheDesktop)
{
    struct Case {
        QPoint at;
        QSize frame;
        QPoint full, mini;
    };
    const Case cases[] = {
        {{100, 50}, {400, 300}, {100, 50}, {100, 50}},
        // Above and left of the desktop: the strip may stand 2 pixels high.
        {{-30, -30}, {400, 40}, {0, 0}, {0, -2}},
        {{-30, -1}, {400, 40}, {0, 0}, {0, -1}},
        // Past the right and bottom edges.
        {{1200, 790}, {400, 40}, {880, 760}, {880, 760}},
        // Larger than the desktop: the full view keeps the corner, the strip
        // the upper limit (which lies above and left of the corner).
        {{50, 50}, {1400, 900}, {0, 0}, {-120, -100}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ClampIntoDesktop(c.at, c.frame, Desktop), c.full) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(ClampMiniViewPosition(c.at, c.frame, Desktop), c.mini) << c.at.x() << "," << c.at.y();
    }
    // A desktop that does not start at 0 (a screen left of the primary).
    EXPECT_EQ(ClampIntoDesktop({-2000, 10}, {400, 300}, QRect(-1280, 0, 2560, 800)), QPoint(-1280, 10));
}

TEST(ViewGeometry, TilingHalvesOnlyAWindowLargerThanHalfTheWorkArea)
{
    // A work area below a top panel of 30 pixels and right of a left dock
    // of 50: nothing is placed under them.
    const QRect work(50, 30, 1230, 770);
    struct Case {
        int side;
        QSize frame;
        QRect window, target;
    };
    const Case cases[] = {
        {tsTop, {600, 500}, {50, 30, 1230, 385}, {50, 415, 1230, 385}},
        {tsTop, {600, 200}, {50, 30, 1230, 200}, {50, 230, 1230, 570}},
        {tsBottom, {600, 500}, {50, 415, 1230, 385}, {50, 30, 1230, 385}},
        {tsBottom, {600, 200}, {50, 600, 1230, 200}, {50, 30, 1230, 570}},
        {tsLeft, {700, 300}, {50, 30, 615, 770}, {665, 30, 615, 770}},
        {tsLeft, {400, 300}, {50, 30, 400, 770}, {450, 30, 830, 770}},
        {tsRight, {700, 300}, {665, 30, 615, 770}, {50, 30, 615, 770}},
        {tsRight, {400, 300}, {880, 30, 400, 770}, {50, 30, 830, 770}},
    };
    for (const Case& c : cases) {
        const TTiling tiling = TileRects(c.side, work, c.frame);
        EXPECT_EQ(tiling.Window, c.window) << "side " << c.side << ", height " << c.frame.height();
        EXPECT_EQ(tiling.Target, c.target) << "side " << c.side << ", height " << c.frame.height();
    }
}

TEST(ViewGeometry, TheListsLineUpWithTheSearchBox)
{
    EXPECT_EQ(LinedUpListsWidth(170, 1, 0, 0), 171);   // full view: no grip
    EXPECT_EQ(LinedUpListsWidth(100, 1, 7, 0), 108);   // mini view: after the move grip
}

}  // namespace
