// Lookups between words, lines and page-view rows over hand-built lines
// and rows; the unit conversions; the page size; the grid's columns.
#include <gtest/gtest.h>

#include "document/layout/LayoutUnits.h"
#include "tests/document/DocumentFixture.h"

namespace {

class LookupsTest : public DocumentTest {
protected:
    // Two pages: lines 0 (words 0-2) and 1 (3-4) on page 1, line 2 (5-6)
    // on page 2, each page framed by its seven non-text rows.
    void BuildPages()
    {
        AddPlainWords(7);
        TBWDocument& doc = Doc();
        doc.Lines.clear();
        for (auto [first, last, page] : {std::tuple{0, 2, 1}, {3, 4, 1}, {5, 6, 2}}) {
            TBWLineData line;
            line.FirstWord = first;
            line.LastWord = last;
            line.Page = page;
            doc.Lines.append(line);
        }
        doc.Rows.clear();
        auto page = [&](int number, QList<int> lines) {
            for (quint8 kind : {rkGapAbovePage, rkTopMargin, rkHeader})
                doc.Rows.append({kind, -1, number, 10});
            for (int line : lines)
                doc.Rows.append({rkLine, line, number, 20});
            for (quint8 kind : {rkNotesGap, rkFooter, rkBottomMargin, rkGapBelowPage})
                doc.Rows.append({kind, -1, number, 10});
        };
        page(1, {0, 1});   // rows 0-8
        page(2, {2});      // rows 9-16
        doc.LayoutDirty = false;
    }
};

} // namespace

TEST_F(LookupsTest, FirstWordOfARowOrLine)
{
    BuildPages();
    struct TCase {
        int Index;
        bool IsLine;
        int Word;
    };
    const TCase cases[] = {
        {0, false, 0},  {1, false, 0},  {2, false, 0},  {3, false, 0},  {4, false, 3},
        {5, false, -1},                                           // notes gap: no step, no text
        {6, false, 5},                                            // a footer row: the next page's first word
        {7, false, 5},  {8, false, 5},  {9, false, 5},  {13, false, -1},
        {14, false, 6}, {16, false, 6},                           // past the last row: the last word
        {-1, false, -1}, {17, false, -1},
        {1, true, 3},   {3, true, -1},  {-1, true, -1},
    };
    for (const TCase& c : cases)
        EXPECT_EQ(Doc().GetLineFirstWord(c.Index, c.IsLine), c.Word) << c.Index << (c.IsLine ? " line" : " row");
    Doc().Lines.clear();
    EXPECT_EQ(Doc().GetLineFirstWord(0, true), -1);
    EXPECT_EQ(Doc().GetLineFirstWord(0, false), -1);
}

TEST_F(LookupsTest, LineAndRowOfAWord)
{
    BuildPages();
    EXPECT_EQ(Doc().GetLineOfWord(4, true), 1);
    EXPECT_EQ(Doc().GetLineOfWord(4, false), 4);
    EXPECT_EQ(Doc().GetLineOfWord(6, false), 12);
    EXPECT_EQ(Doc().GetLineOfWord(7, true), -1);
    EXPECT_EQ(Doc().GetLineOfWord(-1, false), -1);
    // A footnote line shown at the foot of an earlier page stands before
    // the rows of the lines above it.
    std::swap(Doc().Rows[3], Doc().Rows[12]);
    EXPECT_EQ(Doc().GetLineOfWord(5, false), 3);
    EXPECT_EQ(Doc().GetLineOfWord(0, false), 12);
}

TEST_F(LookupsTest, PageCountIsZeroWhileTheLayoutIsDirty)
{
    BuildPages();
    EXPECT_EQ(Doc().GetPageCount(), 2);
    Doc().LayoutDirty = true;
    EXPECT_EQ(Doc().GetPageCount(), 0);
    Doc().LayoutDirty = false;
    Doc().Lines.clear();
    EXPECT_EQ(Doc().GetPageCount(), 0);
}

TEST_F(LookupsTest, ConversionsRoundHalvesToEven)
{
    EXPECT_FLOAT_EQ(ConvertPointsToLayout(3), 4.0f);
    EXPECT_FLOAT_EQ(ConvertPointsToScreen(72), 96.0f);
    EXPECT_FLOAT_EQ(ConvertLayoutToScreen(17), 17.0f);
    EXPECT_FLOAT_EQ(ConvertScreenToLayout(17), 17.0f);
    struct TCase {
        double Points;
        int Layout;
    };
    // The point value is rounded first: 10.5 -> 10 -> 13.33 -> 13, 11.5 -> 12 -> 16.
    const TCase cases[] = {{10.5, 13}, {11.5, 16}, {1.5, 3}, {0.5, 0}, {72, 96}, {-1.5, -3}, {9, 12}};
    for (const TCase& c : cases)
        EXPECT_EQ(PointsToLayout(c.Points), c.Layout) << c.Points;
}

TEST_F(LookupsTest, PageSizeFollowsTheOrientation)
{
    TBWDocument& doc = Doc();
    doc.PageLayout.PaperWidth = 842;
    doc.PageLayout.PaperHeight = 595;
    doc.PageLayout.Portrait = true;
    EXPECT_FLOAT_EQ(doc.GetPageWidth(), 595);
    EXPECT_FLOAT_EQ(doc.GetPageHeight(), 842);
    doc.PageLayout.Portrait = false;
    EXPECT_FLOAT_EQ(doc.GetPageWidth(), 842);
    EXPECT_FLOAT_EQ(doc.GetPageHeight(), 595);
}

TEST_F(LookupsTest, GridColumnsCountTheShownTexts)
{
    TBWDocument& doc = Doc();
    doc.ChineseSub = 0;
    doc.Romanization1 = 0;
    doc.Romanization2 = 0;
    doc.DefLanguages = {};
    EXPECT_EQ(doc.GetGridColumnCount(), 4);
    doc.ChineseSub = 2;
    doc.Romanization1 = rsPinyinMarks;
    doc.Romanization2 = rsYaleMarks;
    doc.DefLanguages[0] = u"English"_s;
    doc.DefLanguages[3] = u"German"_s;
    EXPECT_EQ(doc.GetGridColumnCount(), 9);
}
