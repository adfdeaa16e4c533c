/*
 * Checks that the hint window enlarges the tooltip font, shows its text, and that installing the
 * enlarged font twice enlarges it once. The tests share QToolTip's font, which belongs to the
 * whole process, so the first one puts it back when done.
 */
#include <QToolTip>
#include <gtest/gtest.h>

#include "foundation/ui/HintWindow.h"

namespace {

TEST(HintWindow, EnlargesTheTooltipFontByTwelveNinths)
{
    const QFont saved = QToolTip::font();
    // The size is multiplied by 12 / 9 and cut, not rounded: 8 gives 10.67 and becomes 10, and 1
    // stays 1.
    const int cases[][2] = {{8, 10}, {9, 12}, {10, 13}, {1, 1}};
    for (const auto& c : cases) {
        QFont font = saved;
        font.setPointSize(c[0]);
        QToolTip::setFont(font);
        TBWHintWindow hint;
        EXPECT_EQ(hint.font().pointSize(), c[1]) << c[0];
        EXPECT_EQ(hint.font().family(), font.family());
    }
    QToolTip::setFont(saved);
}

TEST(HintWindow, ShowsItsTextWhereAsked)
{
    TBWHintWindow hint;
    hint.ActivateHint(QRect(10, 20, 120, 30), QStringLiteral("\u4e2d\u6587"));
    EXPECT_TRUE(hint.isVisible());
    EXPECT_EQ(hint.text(), QStringLiteral("\u4e2d\u6587"));
    EXPECT_TRUE(hint.windowFlags() & Qt::ToolTip);
}

// Last: the tooltip font stays enlarged for the rest of the process.
TEST(HintWindow, TooltipsTakeTheEnlargedFontOnce)
{
    QFont font = QToolTip::font();
    font.setPointSize(9);
    QToolTip::setFont(font);
    InstallHintWindowFont();
    EXPECT_EQ(QToolTip::font().pointSize(), 12);
    InstallHintWindowFont();
    EXPECT_EQ(QToolTip::font().pointSize(), 12);
    TBWHintWindow hint;   // already enlarged: not again
    EXPECT_EQ(hint.font().pointSize(), 12);
}

}  // namespace
