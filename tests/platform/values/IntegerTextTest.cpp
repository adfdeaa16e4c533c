/*
 * Checks how text is read as a 32-bit integer, in decimal or hexadecimal, and which forms are
 * refused.
 */
#include <gtest/gtest.h>

#include "platform/values/IntegerText.h"

TEST(IntegerText, AcceptsDecimalAndHexForms)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},           {"42", 42},           {"-17", -17},         {"+5", 5},
        {"$FF", 255},       {"$ff", 255},         {"0x1F", 31},         {"0X1f", 31},
        {"-$10", -16},      {"2147483647", 2147483647},                 {"-2147483648", int(0x80000000u)},
        {"$FFFFFFFF", -1},  {"$80000000", int(0x80000000u)},            {"$00000010", 16},
    };
    for (const auto& c : cases) {
        // No case expects 12345, so a call that left the value unset would fail.
        int value = 12345;
        EXPECT_TRUE(TryStrToIntC(QString::fromLatin1(c.text), value)) << c.text;
        EXPECT_EQ(value, c.value) << c.text;
    }
}

TEST(IntegerText, RejectsMalformedText)
{
    // StrToIntDef returns the given default for text it refuses. Blanks at either end count as
    // malformed, and 2147483648 is one too many for an int.
    for (const char* text : {"", "-", "$", "0x", "12a", " 1", "1 ", "2147483648", "-2147483649", "$100000000", "1.5", "$G"})
        EXPECT_EQ(StrToIntDef(QString::fromLatin1(text), -99), -99) << text;
}

TEST(IntegerText, ZeroXOnlyWhereAsked)
{
    int value = 0;
    EXPECT_FALSE(TryStrToInt("0x10", value));
    EXPECT_TRUE(TryStrToInt("$10", value));
    EXPECT_EQ(value, 16);
}
