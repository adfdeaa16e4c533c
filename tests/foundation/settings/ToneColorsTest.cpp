/*
 * Checks that seven tone colors survive being written as comma-separated text and read back, and
 * that gaps in the text fall back to the defaults.
 */
#include <gtest/gtest.h>

#include "foundation/settings/ToneColors.h"

TEST(ToneColors, TextForms)
{
    TToneColors colors = DefaultToneColors;
    colors[2] = 0x123456;
    EXPECT_EQ(ToneColorsToText(colors, true), "Black,Red,$00123456,Sea_Green,Light_Blue,Gray_60%");
    EXPECT_EQ(ToneColorsToText(colors, false).count(','), 6);
    EXPECT_EQ(TextToToneColors(ToneColorsToText(colors, false)), colors);

    // "Blue" reads as 0xFF0000, so red is the low byte.
    const TToneColors partial = TextToToneColors("White,,Blue,None");
    EXPECT_EQ(partial[0], 0xFFFFFFu);
    EXPECT_EQ(partial[1], DefaultToneColors[1]);
    EXPECT_EQ(partial[2], 0xFF0000u);
    EXPECT_EQ(partial[3], 0x1FFFFFFFu);
    for (int i = 4; i < 7; ++i)
        EXPECT_EQ(partial[i], DefaultToneColors[i]) << i;
    EXPECT_EQ(TextToToneColors(""), DefaultToneColors);
}
