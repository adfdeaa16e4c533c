// Paper sizes, margins and the page-layout setters.
#include <gtest/gtest.h>

#include "tests/document/DocumentFixture.h"

// Covers how paper size, margins, headers and footers are set and which calls mark the document as
// unsaved. Choosing a paper size can replace the margins and switch off page-bottom notes,
// depending on the size left as well as the one chosen. Width and height can be set freely only on
// custom paper, size 0. Values below the minimum are raised to it, and page kinds out of range are
// ignored.
TEST_F(DocumentTest, PaperSizesSetTheirMargins)
{
    struct TCase {
        quint8 from, to;
        float top, left, headerFromEdge;
    } cases[] = {
        {3, 1, 50, 50, 20},   // A4 to Letter keeps the margins
        {3, 4, 48, 48, 24},   // A5
        {3, 6, 12, 4, 4},     // Phone
        {3, 2, 144, 144, 72},
        {3, 0, 10, 2, 2},     // custom
    };
    TBWDocument& doc = Doc();
    for (const TCase& c : cases) {
        SCOPED_TRACE(int(c.to));
        // Each case starts from its own paper size, and only then are the margins set, because
        // changing the size may overwrite them.
        doc.SetPaperSize(c.from);
        doc.PageLayout.MarginTop = doc.PageLayout.MarginLeft = 50;
        doc.PageLayout.HeaderFromEdge = doc.PageLayout.FooterFromEdge = 20;
        doc.Saved = true;
        doc.SetPaperSize(c.to);
        EXPECT_FALSE(doc.Saved);
        EXPECT_EQ(doc.PageLayout.MarginTop, c.top);
        EXPECT_EQ(doc.PageLayout.MarginLeft, c.left);
        EXPECT_EQ(doc.PageLayout.HeaderFromEdge, c.headerFromEdge);
        EXPECT_EQ(doc.PageLayout.FooterFromEdge, c.headerFromEdge);
    }
    doc.SetPaperSize(4);
    // A5 measures 148 by 210 mm; at 72 points to 25.4 mm that is about 419.5 by 595.3 points.
    EXPECT_NEAR(doc.PageLayout.PaperWidth, 419.5, 1);
    EXPECT_NEAR(doc.PageLayout.PaperHeight, 595.3, 1);
}

TEST_F(DocumentTest, PhoneAndTabletTurnNotesAtPageBottomOff)
{
    TBWDocument& doc = Doc();
    doc.SetNotesAtPageBottom(true);
    // Moving from ordinary paper to size 7, the tablet, clears the option. It can be turned on
    // again afterwards, and a move between tablet and phone then respects it.
    doc.SetPaperSize(7);
    EXPECT_FALSE(doc.NotesAtPageBottom);
    doc.SetNotesAtPageBottom(true);
    doc.SetPaperSize(6);   // from Tablet: stays
    EXPECT_TRUE(doc.NotesAtPageBottom);
}

TEST_F(DocumentTest, PaperWidthAndHeightOnlyForCustomPaper)
{
    TBWDocument& doc = Doc();
    // The paper is not custom yet, so the call has no effect.
    doc.SetPaperWidth(300);
    EXPECT_NE(doc.PageLayout.PaperWidth, 300);
    doc.SetPaperSize(0);
    doc.Saved = true;
    doc.SetPaperWidth(300);
    EXPECT_EQ(doc.PageLayout.PaperWidth, 300);
    EXPECT_FALSE(doc.Saved);
    doc.Saved = true;
    // Sizes under one point become 1, here from -5 and below from 0.5.
    doc.SetPaperHeight(-5);
    EXPECT_EQ(doc.PageLayout.PaperHeight, 1);
    EXPECT_TRUE(doc.Saved);
    doc.SetPaperWidth(0.5f);
    EXPECT_EQ(doc.PageLayout.PaperWidth, 1);
}

TEST_F(DocumentTest, MarginsHeadersAndFooters)
{
    TBWDocument& doc = Doc();
    doc.Saved = true;
    // Negative margins and edge distances become 0. Unlike the page orientation, these setters
    // leave Saved as it was.
    doc.SetMarginTop(-3);
    doc.SetMarginRight(20);
    doc.SetFooterFromEdge(-1);
    EXPECT_EQ(doc.PageLayout.MarginTop, 0);
    EXPECT_EQ(doc.PageLayout.MarginRight, 20);
    EXPECT_EQ(doc.PageLayout.FooterFromEdge, 0);
    EXPECT_TRUE(doc.Saved);
    doc.SetPortrait(false);
    EXPECT_FALSE(doc.Saved);

    doc.SetHeaderText(pkEven, "a|b|c");
    // Valid page kinds start at 0 and end below 4, so this call and the one with -1 must change
    // nothing.
    doc.SetHeaderText(4, "ignored");
    doc.SetFooterText(-1, "ignored");
    EXPECT_EQ(doc.PageLayout.HeaderText[pkEven], "a|b|c");
    TBWFont font;
    font.Name = "Serif";
    doc.SetFooterFont(pkSecond, font);
    doc.SetHeaderFont(9, font);
    EXPECT_EQ(doc.PageLayout.FooterFont[pkSecond].Name, "Serif");
    EXPECT_NE(doc.PageLayout.HeaderFont[pkOdd].Name, "Serif");
}
