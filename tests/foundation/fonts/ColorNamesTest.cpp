/*
 * Checks the conversions between colour values, table names, HTML notation and the HTML font tag.
 * Values hold red in the low byte, while HTML writes red first. The two helpers turn an output
 * parameter into a return value, so a case fits into one expectation.
 */
#include <gtest/gtest.h>

#include "foundation/fonts/ColorNames.h"

namespace {

QString NameOf(TColor color)
{
    QString name;
    ColorToName(color, name);
    return name;
}

QString HtmlOf(TColor color)
{
    QString text;
    ColorToHtml(color, text);
    return text;
}

} // namespace

TEST(ColorNames, TableHoldsSixtyBlankFreeNames)
{
    EXPECT_EQ(ColorNameTable.front().Name, "Automatic");
    EXPECT_EQ(ColorNameTable.back().Name, "Gray_95%");
    for (const TIntStrMap& entry : ColorNameTable) {
        EXPECT_FALSE(entry.Name.contains(u' ')) << entry.Name.toStdString();
        EXPECT_EQ(NameToColor(entry.Name), TColor(entry.Value)) << entry.Name.toStdString();
    }
}

TEST(ColorNames, NamesAndValues)
{
    // 1 and AutomaticColor share a name, but that name reads back as 1.
    EXPECT_EQ(NameOf(1), "Automatic");
    EXPECT_EQ(NameOf(AutomaticColor), "Automatic");
    EXPECT_EQ(NameOf(ColorUnset), "None");
    EXPECT_EQ(NameOf(0x0000FF), "Red");
    EXPECT_EQ(NameOf(0x123456), "$00123456");
    EXPECT_EQ(NameOf(0x80000005), "$80000005");

    EXPECT_EQ(NameToColor("Automatic"), 1u);
    // Names are case-sensitive. Unknown names and malformed hex values both give 1, while an empty
    // name gives ColorUnset.
    EXPECT_EQ(NameToColor("red"), 1u);
    EXPECT_EQ(NameToColor("$0000FF"), 0x0000FFu);
    EXPECT_EQ(NameToColor("None"), ColorUnset);
    EXPECT_EQ(NameToColor(""), ColorUnset);
    EXPECT_EQ(NameToColor("$xyz"), 1u);
}

TEST(ColorNames, HtmlNotation)
{
    EXPECT_EQ(HtmlOf(0x0000FF), "#ff0000");
    // The bytes swap ends: the low byte 56 is red and comes first.
    EXPECT_EQ(HtmlOf(0x123456), "#563412");
    EXPECT_EQ(HtmlOf(AutomaticColor), "#000000");
    EXPECT_EQ(HtmlOf(ColorUnset), "#ffffff");
    EXPECT_EQ(HtmlOf(0x80000005).size(), 7);   // a system colour resolves to some RGB value
}

TEST(ColorNames, FontHtmlTag)
{
    TBWFont font;
    font.Name = "Arial";
    font.Size = 10.5f;
    font.Color = 0xFF0000;
    font.Style = fsBold | fsItalic;
    QString html;
    // The first flag writes the name and the second the size. A size argument of 0 takes the
    // font's own 10.5; 13 replaces it.
    FontHtmlTag("hi", font, true, true, 0, html);
    EXPECT_EQ(html, "<b><i><Font Name=\"Arial\" Size=\"10.5\" Color=\"#0000ff\">hi</Font></i></b>");
    font.Style = 0;
    FontHtmlTag("hi", font, false, true, 13, html);
    EXPECT_EQ(html, "<Font Size=\"13\" Color=\"#0000ff\">hi</Font>");
    FontHtmlTag("hi", font, false, false, 13, html);
    EXPECT_EQ(html, "<Font Color=\"#0000ff\">hi</Font>");
}
