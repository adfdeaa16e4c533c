/*
 * Checks the conversion between TColor numbers and QColor both ways, and the lookup of system
 * colours in the application's palette.
 */
#include <QGuiApplication>
#include <QPalette>
#include <gtest/gtest.h>

#include "platform/values/Color.h"

// Files keep red in the low byte and blue in the third.
TEST(Color, TColorKeepsRedInTheLowByte)
{
    EXPECT_EQ(TColorToQColor(0x0000FF), QColor(255, 0, 0));
    EXPECT_EQ(TColorToQColor(0xFF0000), QColor(0, 0, 255));
    // 0x336699 splits into blue 0x33, green 0x66 and red 0x99.
    EXPECT_EQ(TColorToQColor(0x336699), QColor(0x99, 0x66, 0x33));
    EXPECT_EQ(QColorToTColor(QColor(0x12, 0x34, 0x56)), TColor(0x563412));
    EXPECT_EQ(QColorToTColor(TColorToQColor(0xABCDEF)), TColor(0xABCDEF));
}

TEST(Color, SystemColoursComeFromThePalette)
{
    // Neither of these two values has the top bit set, and both come back unchanged.
    EXPECT_EQ(SystemColorToRgb(0x00123456), TColor(0x00123456));
    EXPECT_EQ(SystemColorToRgb(0x1FFFFFFF), TColor(0x1FFFFFFF));
    const QColor highlight = QGuiApplication::palette().color(QPalette::Highlight);
    EXPECT_EQ(SystemColorToRgb(0x8000000D), QColorToTColor(highlight));
}
