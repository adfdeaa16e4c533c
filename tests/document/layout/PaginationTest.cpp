// Distributing lines over pages, their vertical positions and the rows of
// the page view.
#include <gtest/gtest.h>

#include "document/layout/LayoutUnits.h"
#include "tests/document/layout/LayoutFixture.h"

namespace {

// Pages of 300 x 300 points (400 units), margins of 30 points (40) at top
// and bottom and none at the sides, header and footer 15 points (20) from
// the edges: 320 units of text, 17 lines of 18 units without gaps.
class PaginationTest : public LayoutTest {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        SmallCharPages();
        for (TBWParStyle& style : Doc().ParStyles) {
            style.SpaceAbove = 0;
            style.SpaceBelow = 0;
            style.LineSpacing = 1.0f;
            style.KeepWithNext = false;
            style.KeepLinesTogether = false;
            style.PageBreakBefore = false;
            style.IgnoreSpaceAtPageTop = true;
        }
    }

    // n one-line paragraphs of one ideograph each.
    void AddParagraphs(int n)
    {
        for (int i = 0; i < n; ++i)
            AddWord(u"天"_s)->SetEndParagraph(true);
    }

    // Style `index` with a change, given to the paragraph of word `word`.
    TBWParStyle& StyleFor(int word, int index)
    {
        W(word)->SetParStyleIndex(index);
        return Doc().ParStyles[index];
    }

    void Paginate()
    {
        Layout();
        Doc().Paginate(-1, false, 1);
    }

    QList<int> Pages()
    {
        QList<int> pages;
        for (const TBWLineData& line : Doc().Lines)
            pages.append(line.Page);
        return pages;
    }

    static QList<int> Run(int count, int page) { return QList<int>(count, page); }

    // The sum of the row heights of each page.
    QList<int> RowSums()
    {
        QList<int> sums;
        for (const TBWLineXRef& row : Doc().Rows) {
            if (sums.size() < row.Page)
                sums.resize(row.Page);
            sums[row.Page - 1] += row.Height;
        }
        return sums;
    }
};

} // namespace

TEST_F(PaginationTest, FillsPagesAndPlacesLinesDownwards)
{
    AddParagraphs(40);
    Paginate();
    EXPECT_EQ(Pages(), Run(17, 1) + Run(17, 2) + Run(6, 3));
    EXPECT_EQ(Doc().GetPageCount(), 3);
    const QList<TBWLineData>& lines = Doc().Lines;
    EXPECT_EQ(lines[0].Top, 40);
    EXPECT_EQ(lines[1].Top, 58);
    EXPECT_EQ(lines[17].Top, 40);
    EXPECT_TRUE(lines[17].PageStart);
    EXPECT_FALSE(lines[16].PageStart);
    // 360 - (40 + 17 x 18)
    EXPECT_EQ(lines[16].BottomGap, 14);
    EXPECT_EQ(lines[15].BottomGap, 0);
}

TEST_F(PaginationTest, ForcedBreaksNeverLeaveAnEmptyPage)
{
    struct TCase {
        const char* Name;
        QList<int> BreakAfter;       // word with a page break flag
        QList<int> BreakBefore;      // paragraphs whose style breaks before
        QList<int> Pages;
    };
    const TCase cases[] = {
        {"a break flag", {4}, {}, Run(5, 1) + Run(5, 2)},
        {"a style breaking before", {}, {3}, Run(3, 1) + Run(7, 2)},
        {"a break before the first line is ignored", {}, {0}, Run(10, 1)},
        {"a break right after a full page adds no empty page", {16}, {}, Run(17, 1) + Run(3, 2)},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        const int count = c.Pages.size();
        AddParagraphs(count);
        for (int i : c.BreakAfter)
            W(i)->SetPageBreak(true);
        for (int i : c.BreakBefore)
            StyleFor(i, 3).PageBreakBefore = true;
        Paginate();
        EXPECT_EQ(Pages(), c.Pages) << c.Name;
        Doc().ParStyles[3].PageBreakBefore = false;
    }
}

TEST_F(PaginationTest, AHeadingKeptWithNextMovesWithIt)
{
    AddParagraphs(20);
    // Lines 15 and 16 are headings kept with what follows; 17 does not fit.
    StyleFor(15, 3).KeepWithNext = true;
    W(16)->SetParStyleIndex(3);
    Paginate();
    EXPECT_EQ(Pages(), Run(15, 1) + Run(5, 2));
}

TEST_F(PaginationTest, KeepLinesTogether)
{
    // Ten paragraphs, then one of 60 ideographs (three lines of 25, 25 and
    // 10 on 400 units), then ten more.
    for (int i = 0; i < 15; ++i)
        AddWord(u"天"_s)->SetEndParagraph(true);
    for (int i = 0; i < 60; ++i)
        AddWord(u"地"_s);
    W(74)->SetEndParagraph(true);
    AddParagraphs(5);
    StyleFor(15, 3).KeepLinesTogether = true;
    for (int i = 16; i < 75; ++i)
        W(i)->SetParStyleIndex(3);
    Paginate();
    ASSERT_EQ(Doc().Lines.size(), 15 + 3 + 5);
    // 15 x 18 = 270; the paragraph's lines take 25, 25 and 18 units: its
    // third line would pass 320, so the whole paragraph moves.
    EXPECT_EQ(Pages(), Run(15, 1) + Run(8, 2));
}

TEST_F(PaginationTest, AKeptTogetherParagraphAtAPageTopIsBrokenAtThePageEnd)
{
    for (int i = 0; i < 500; ++i)
        AddWord(u"地"_s);   // 20 lines of 25 (18 + 7 each)
    W(499)->SetEndParagraph(true);
    AddParagraphs(2);
    StyleFor(0, 3).KeepLinesTogether = true;
    for (int i = 1; i < 500; ++i)
        W(i)->SetParStyleIndex(3);
    Paginate();
    ASSERT_EQ(Doc().Lines.size(), 22);
    // 12 x 25 = 300, a thirteenth passes 320.
    EXPECT_EQ(Pages(), Run(12, 1) + Run(10, 2));
}

TEST_F(PaginationTest, ALineTallerThanThePageStandsAlone)
{
    AddParagraphs(3);
    W(1)->Data.SizePercent = 2000;   // 360 units high
    Paginate();
    EXPECT_EQ(Pages(), (QList<int>{1, 2, 3}));
}

TEST_F(PaginationTest, TheEmptyDocumentHasOnePage)
{
    Paginate();
    EXPECT_EQ(Pages(), (QList<int>{1}));
    EXPECT_EQ(RowSums(), (QList<int>{400 + 40}));
}

class FootnoteTest : public PaginationTest {
protected:
    void SetUp() override
    {
        PaginationTest::SetUp();
        Doc().NotesAtPageBottom = true;
        Doc().ParStyles[4].ParagraphType = ptFootnote;
        Doc().ParStyles[5].ParagraphType = ptParagraphNote;
    }
    // A paragraph of footnote text after the word `after`.
    void MakeFootnote(int word) { W(word)->SetParStyleIndex(4); }
};

TEST_F(FootnoteTest, AFootnoteGoesToItsSourcesPageFoot)
{
    AddParagraphs(6);
    W(1)->SetFootnoteSource(true);
    MakeFootnote(2);
    Paginate();
    const QList<TBWLineData>& lines = Doc().Lines;
    EXPECT_EQ(Pages(), Run(6, 1));
    EXPECT_EQ(lines[1].FootFirst, 2);
    EXPECT_EQ(lines[1].FootLast, 2);
    EXPECT_TRUE(lines[2].NoteSeparator);
    EXPECT_EQ(lines[2].ParType, ptFootnote);
    // Stacked up from 360 with the 16-unit separator.
    EXPECT_EQ(lines[2].Top, 360 - 18 - 16);
    EXPECT_EQ(lines[3].Top, 40 + 2 * 18);
    // Rows in position order: the footnote's row comes after the free space.
    QList<int> order;
    for (const TBWLineXRef& row : Doc().Rows)
        if (row.Kind == rkLine)
            order.append(row.Line);
    EXPECT_EQ(order, (QList<int>{0, 1, 3, 4, 5, 2}));
    EXPECT_EQ(RowSums(), (QList<int>{440}));
}

TEST_F(FootnoteTest, AFootnoteMovesWithItsSourceLine)
{
    // Sixteen lines fit with the footnote and its separator; the source on
    // the sixteenth does not.
    AddParagraphs(18);
    W(15)->SetFootnoteSource(true);
    MakeFootnote(16);
    Paginate();
    EXPECT_EQ(Pages(), Run(15, 1) + Run(3, 2));
    EXPECT_EQ(Doc().Lines[15].FootFirst, 16);
    EXPECT_TRUE(Doc().Lines[16].NoteSeparator);
    EXPECT_EQ(Doc().Lines[16].ParType, ptFootnote);
}

TEST_F(FootnoteTest, TwoSourcesCarryTwoFootnotesAndAStrayOneIsMainText)
{
    AddWord(u"天"_s)->SetFootnoteSource(true);
    AddWord(u"地"_s)->SetFootnoteSource(true);
    W(1)->SetEndParagraph(true);
    AddParagraphs(4);   // 2, 3 footnotes; 4 main; 5 a stray footnote
    MakeFootnote(2);
    MakeFootnote(3);
    MakeFootnote(5);
    Paginate();
    const QList<TBWLineData>& lines = Doc().Lines;
    ASSERT_EQ(lines.size(), 5);
    EXPECT_EQ(lines[0].FootFirst, 1);
    EXPECT_EQ(lines[0].FootLast, 2);
    EXPECT_EQ(lines[4].ParType, ptMainText);
    EXPECT_EQ(lines[4].Top, 40 + 2 * 18);
    EXPECT_EQ(lines[2].Top, 360 - 18);
    EXPECT_EQ(lines[1].Top, 360 - 2 * 18 - 16);
}

TEST_F(FootnoteTest, ParagraphNotesGatherAtThePageFoot)
{
    AddParagraphs(5);
    W(2)->SetParStyleIndex(5);
    W(3)->SetParStyleIndex(5);
    Paginate();
    const QList<TBWLineData>& lines = Doc().Lines;
    EXPECT_TRUE(lines[2].NoteSeparator);
    EXPECT_FALSE(lines[3].NoteSeparator);
    EXPECT_EQ(lines[2].NoteRunFirst, 2);
    EXPECT_EQ(lines[3].NoteRunFirst, 2);
    EXPECT_EQ(lines[3].Top, 360 - 18);
    EXPECT_EQ(lines[2].Top, 360 - 2 * 18 - 16);
    EXPECT_EQ(lines[4].Top, 40 + 2 * 18);
    // 360 - 16 - 36 - (40 + 3 x 18)
    EXPECT_EQ(lines[4].BottomGap, 214);
    EXPECT_EQ(RowSums(), (QList<int>{440}));
}

TEST_F(PaginationTest, RowsAddUpToThePageHeightAndTwoGaps)
{
    AddParagraphs(40);
    for (TBWParStyle& style : Doc().ParStyles) {
        style.SpaceAbove = 6;   // 8
        style.SpaceBelow = 3;   // 4
    }
    Paginate();
    // 18 + 4 + 8 a line, the first of a page without its space above: ten
    // lines a page.
    EXPECT_EQ(Pages(), Run(10, 1) + Run(10, 2) + Run(10, 3) + Run(10, 4));
    EXPECT_EQ(RowSums(), QList<int>(4, 440));
    const QList<TBWLineXRef>& rows = Doc().Rows;
    ASSERT_GE(rows.size(), 4);
    EXPECT_EQ(rows[0].Kind, rkGapAbovePage);
    EXPECT_EQ(rows[0].Height, 20);
    EXPECT_EQ(rows[1].Height, 20);
    // The header row takes the first line's space above, cleared at the
    // page top.
    EXPECT_EQ(rows[2].Kind, rkHeader);
    EXPECT_EQ(rows[2].Height, 20);
    EXPECT_EQ(rows[3].Line, 0);
    EXPECT_EQ(rows[3].Height, 18 + 4 + 8);
}

TEST_F(PaginationTest, RowsBeforeTheFirstPaginationAndInSimpleView)
{
    Doc().Lines.clear();
    Doc().BuildViewRows(false);
    QList<quint8> kinds;
    for (const TBWLineXRef& row : Doc().Rows)
        kinds.append(row.Kind);
    EXPECT_EQ(kinds, (QList<quint8>{rkGapAbovePage, rkTopMargin, rkHeader, rkFooter, rkBottomMargin, rkGapBelowPage}));
    EXPECT_EQ(Doc().Rows[2].Height, 400 - 40 + 40 - 20);
    Doc().BuildViewRows(true);
    EXPECT_TRUE(Doc().Rows.isEmpty());
    AddParagraphs(3);
    Layout();
    Doc().Paginate(200, true, 1);
    EXPECT_TRUE(Doc().Rows.isEmpty());
    EXPECT_EQ(Pages(), (QList<int>{-1, -1, -1}));
}
