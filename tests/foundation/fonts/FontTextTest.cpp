/*
 * Checks the one-line text form of a font, written by FontToText and read by TextToFont, along
 * with the unset state and the copying of attributes. The line holds name, size, style, colour,
 * tone colour, two tone flags and vertical offset, in that order. The two flags of TextToFont
 * decide about missing items: with both false they get defaults, with the first true the font
 * keeps what it had, and with the second true no defaults are filled in. A false result does not
 * mean an untouched font, since items that parsed are still stored.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/fonts/ColorNames.h"
#include "foundation/fonts/FontText.h"

namespace {

TBWFont UnsetFont()
{
    TBWFont font;
    SetFontUnset(font);
    return font;
}

TBWFont SimSunBold()
{
    TBWFont font;
    font.Name = "SimSun";
    font.Size = 14;
    font.Style = fsBold;
    font.Color = 0x0000FF;
    font.ToneColor = 0xFF0000;
    font.ToneNumsColoured = true;
    // 0 is a set offset, different from VerticalOffsetUnset, so this font is written in the long
    // form even when the short one is asked for.
    font.VerticalOffset = 0;
    return font;
}

QString ToText(const TBWFont& font, bool full)
{
    QString text;
    FontToText(font, full, text);
    return text;
}

} // namespace

TEST(FontText, UnsetFontAndAttributeCopy)
{
    TBWFont font = UnsetFont();
    EXPECT_TRUE(IsFontUnset(font));
    font.InUse = true;
    font.ToneNumsRaised = true;
    EXPECT_TRUE(IsFontUnset(font));   // flags and InUse are not looked at
    font.Size = 0;
    EXPECT_TRUE(IsFontUnset(font));
    // Style 0 is the valid style Normal and not fsUnset, so it ends the unset state, whereas the
    // size of 0 above did not.
    font.Style = 0;
    EXPECT_FALSE(IsFontUnset(font));

    TBWFont dest = UnsetFont();
    dest.Name = "Arial";
    dest.InUse = true;
    // Name, style and InUse stay those of dest; size, colours, tone flags and offset come from the
    // source.
    CopyFontAttributes(SimSunBold(), dest);
    EXPECT_EQ(dest.Name, "Arial");
    EXPECT_EQ(dest.Style, fsUnset);
    EXPECT_TRUE(dest.InUse);
    EXPECT_EQ(dest.Size, 14);
    EXPECT_EQ(dest.Color, 0x0000FFu);
    EXPECT_EQ(dest.ToneColor, 0xFF0000u);
    EXPECT_TRUE(dest.ToneNumsColoured);
    EXPECT_EQ(dest.VerticalOffset, 0);
}

TEST(FontText, StyleNames)
{
    EXPECT_EQ(FontStyleName(0), "Normal");
    EXPECT_EQ(FontStyleName(fsBold), "Bold");
    EXPECT_EQ(FontStyleName(fsItalic), "Italic");
    // Superscript has no name of its own and is left out; the unset style reads as Normal.
    EXPECT_EQ(FontStyleName(fsBold | fsItalic | fsSuperscript), "Bold+Italic");
    EXPECT_EQ(FontStyleName(fsUnset), "Normal");
}

TEST(FontText, WritesShortAndLongForms)
{
    const TBWFont font = SimSunBold();
    EXPECT_EQ(ToText(font, true), "\"SimSun\", 14, Bold, Red, Blue, True, False, 0");
    EXPECT_EQ(ToText(font, false), "\"SimSun\", 14, Bold, Red, Blue, True, False, 0");   // offset set: long form

    TBWFont noOffset = font;
    noOffset.VerticalOffset = VerticalOffsetUnset;
    noOffset.Size = 10.5f;
    // Sizes are written as whole numbers, rounded up: 10.5 becomes 11. With the offset unset the
    // short form stops after the colour.
    EXPECT_EQ(ToText(noOffset, false), "\"SimSun\", 11, Bold, Red");
    // The long form writes the unset offset as its raw number.
    EXPECT_EQ(ToText(noOffset, true), "\"SimSun\", 11, Bold, Red, Blue, True, False, -2147483648");

    QString shortText;
    FontToShortText(UnsetFont(), shortText);
    // An unset size leaves nothing between its commas, and this form ends before the offset.
    EXPECT_EQ(shortText, "\"\",, Normal, None, None, False, False");
}

TEST(FontText, ReadsTheLineWithDefaultsForMissingItems)
{
    // Starts from a filled font, so the defaults are seen to replace old values: the blue tone
    // colour becomes AutomaticColor and ToneNumsColoured turns false.
    TBWFont font = SimSunBold();
    font.InUse = true;
    EXPECT_TRUE(TextToFont("\"Times New Roman\", 10, Italic, Red", font, false, false));
    EXPECT_EQ(font.Name, "Times New Roman");
    EXPECT_EQ(font.Size, 10);
    EXPECT_EQ(font.Style, fsItalic);
    EXPECT_EQ(font.Color, 0x0000FFu);
    EXPECT_EQ(font.ToneColor, AutomaticColor);
    EXPECT_FALSE(font.ToneNumsColoured);
    EXPECT_FALSE(font.ToneNumsRaised);
    EXPECT_EQ(font.VerticalOffset, 0);
    EXPECT_TRUE(font.InUse);   // never touched
}

TEST(FontText, ReadFailuresKeepWhatParsed)
{
    TBWFont font;
    EXPECT_FALSE(TextToFont("\"SimSun\"", font, false, false));   // no size
    EXPECT_EQ(font.Name, "SimSun");
    EXPECT_EQ(font.Size, 14);

    font.Size = 12;
    // 0.5 is below the smallest size of 1, so 12 stays and the result is false, but reading goes
    // on with the next items.
    EXPECT_FALSE(TextToFont("\"SimSun\", 0.5, Bold, Blue", font, true, false));
    EXPECT_EQ(font.Size, 12);
    EXPECT_EQ(font.Style, fsBold);        // style and colours still applied
    EXPECT_EQ(font.Color, 0xFF0000u);

    EXPECT_FALSE(TextToFont("", font, false, false));
    EXPECT_EQ(font.Color, 0xFF0000u);     // unchanged

    for (const char* size : {"inf", "-INF", "nan"}) {   // no endless or undefined sizes from a damaged file
        font.Size = 12;
        EXPECT_FALSE(TextToFont(QStringLiteral("\"SimSun\", %1").arg(size), font, true, false)) << size;
        EXPECT_EQ(font.Size, 12) << size;
    }

    font = SimSunBold();
    // The sixth item, ToneNumsColoured, is no valid flag. Reading stops there, so the True and the
    // 3 behind it never reach ToneNumsRaised and VerticalOffset.
    EXPECT_FALSE(TextToFont("\"A\", 9, Normal, Red, Red, maybe, True, 3", font, false, false));
    EXPECT_FALSE(font.ToneNumsRaised);    // nothing after the bad flag is read
    EXPECT_EQ(font.VerticalOffset, 0);
}

TEST(FontText, BlankSeparatedStyleWordsSplitIntoItems)
{
    TBWFont font;
    // Outside quotes a blank separates items just as a comma does.
    EXPECT_TRUE(TextToFont("\"SimSun\", 12, bold italic", font, false, false));
    EXPECT_EQ(font.Style, fsBold);
    EXPECT_EQ(font.Color, 1u);   // "italic" became the colour item, an unknown name
}

TEST(FontText, ReadsFlagsOffsetsAndCommaSizes)
{
    TBWFont font;
    // The quotes keep the comma in 10,5 from splitting the size, and it is read as a decimal
    // point. Flags may be 1 or TRUE in capitals, and $FFFFFFFE taken as a signed 32-bit number is
    // -2.
    EXPECT_TRUE(TextToFont("\"Arial\", \"10,5\", Bold+Italic, $00123456, None, 1, TRUE, $FFFFFFFE", font, false, false));
    EXPECT_EQ(font.Size, 10.5f);
    EXPECT_EQ(font.Style, fsBold | fsItalic);
    EXPECT_EQ(font.Color, 0x123456u);
    EXPECT_EQ(font.ToneColor, ColorUnset);
    EXPECT_TRUE(font.ToneNumsColoured);
    EXPECT_TRUE(font.ToneNumsRaised);
    EXPECT_EQ(font.VerticalOffset, -2);
}

TEST(FontText, NoDefaultsAndKeepExisting)
{
    TBWFont font = UnsetFont();
    // The empty size makes the read fail, yet the style after it is still applied.
    EXPECT_FALSE(TextToFont("\"\",, Bold", font, false, true));
    EXPECT_TRUE(font.Name.isEmpty());
    EXPECT_EQ(font.Style, fsBold);   // the unset bit cleared, bold set

    font = SimSunBold();
    font.Size = 0;
    // The empty name and the missing items keep the font's values; only the size is given, and 9
    // replaces 0.
    EXPECT_TRUE(TextToFont("\"\", 9", font, true, false));
    EXPECT_EQ(font.Name, "SimSun");
    EXPECT_EQ(font.Size, 9);
    EXPECT_EQ(font.Style, fsBold);
    EXPECT_EQ(font.Color, 0x0000FFu);
}

TEST(FontText, RoundTripsEveryField)
{
    TBWFont font = SimSunBold();
    // Quotes and a comma inside the name would break the line apart if the writer did not escape
    // them.
    font.Name = "Odd \"Quoted\", Face";
    font.Style = fsItalic;
    font.Color = AutomaticColor;
    font.ToneColor = 0x00ABCDEF;
    font.ToneNumsRaised = true;
    font.VerticalOffset = -7;
    // A fresh font, so matching values must have come from the line.
    TBWFont read;
    ASSERT_TRUE(TextToFont(ToText(font, true), read, false, false));
    EXPECT_EQ(read.Name, font.Name);
    EXPECT_EQ(read.Size, font.Size);
    EXPECT_EQ(read.Style, font.Style);
    EXPECT_EQ(read.Color, 1u);   // "Automatic" reads as the table's value
    EXPECT_EQ(read.ToneColor, font.ToneColor);
    EXPECT_EQ(read.ToneNumsColoured, font.ToneNumsColoured);
    EXPECT_EQ(read.ToneNumsRaised, font.ToneNumsRaised);
    EXPECT_EQ(read.VerticalOffset, font.VerticalOffset);
}

TEST(FontText, EverySizeReadIsWrittenBackAndReadAgain)
{
    // Sizes the text form cannot write (it writes -1 above a million) are
    // refused like sizes below 1: the previous size stays and the read
    // fails, so a style read from a file never saves as one that no
    // longer loads.
    const struct {
        const char* size;
        bool accepted;
    } cases[] = {
        {"1", true},           {"10.5", true},    {"999999.9", true}, {"1000000", true},
        {"1000000.5", false},  {"1000001", false}, {"3e38", false},   {"0.5", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.size);
        TBWFont font = SimSunBold();
        font.Size = 12;
        EXPECT_EQ(TextToFont(QStringLiteral("\"SimSun\", %1, Bold, Red").arg(c.size), font, true, false), c.accepted);
        // A refused size leaves no new value to write, so only the kept 12 is checked.
        if (!c.accepted) {
            EXPECT_EQ(font.Size, 12);
            continue;
        }
        TBWFont again;
        ASSERT_TRUE(TextToFont(ToText(font, true), again, false, false)) << ToText(font, true).toStdString();
        // Rounding up cannot leave the accepted range: 999999.9 is written as 1000000, which is
        // itself still accepted.
        EXPECT_EQ(again.Size, std::ceil(font.Size));
    }
}
