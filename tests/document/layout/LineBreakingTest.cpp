// Breaking measured words into lines, aligning them, and placing a drawn
// line on a canvas that measures otherwise than the layout.
#include <gtest/gtest.h>

#include "tests/document/layout/LayoutFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

// Lays out short documents whose word widths are known and compares the lines and word positions
// with numbers worked out by hand. Most tests choose output settings and styles, add words, then
// call Break, so everything that affects the layout has to be set before it. The empty-document
// and page-view tests go through Paginate instead, and the last two read word positions after
// AlignLine and JustifyLine. Metric set 1 holds the layout, set 2 the drawing.
class LineBreakingTest : public LayoutTest {
protected:
    // n words of one ideograph each (16 wide, no gap when characters
    // only are shown).
    void AddIdeographs(int n)
    {
        for (int i = 0; i < n; ++i)
            AddWord(u"天"_s);
    }
    QList<std::pair<int, int>> LineRanges()
    {
        QList<std::pair<int, int>> result;
        for (const TBWLineData& line : Doc().Lines)
            result.append({line.FirstWord, line.LastWord});
        return result;
    }
    QList<int> Xs(int set)
    {
        QList<int> result;
        for (TBWWord* word : Doc().Words)
            result.append(word->Metrics(set).X);
        return result;
    }
};

using Ranges = QList<std::pair<int, int>>;

} // namespace

TEST_F(LineBreakingTest, BreaksAtTheWidthAndKeepsRunsTogether)
{
    struct TCase {
        const char* Name;
        int Words;
        QList<int> Wide;        // words of four ideographs (64)
        // At 16 a word, three fit in 50. The marks {1, 2} tie words 1 to 3 into a run of 48; after
        // word 0 it would reach 64, so the break moves back to before word 1. With {0, 1, 2} the
        // run is 64 wide and already starts the line, which leaves no earlier place to break, so
        // it is cut at the width, after word 2.
        QList<int> Kept;        // kept with the next word
        Ranges Lines;
    };
    const TCase cases[] = {
        {"three to a line", 7, {}, {}, {{0, 2}, {3, 5}, {6, 6}}},
        {"a word wider than the line stays alone", 3, {1}, {}, {{0, 0}, {1, 1}, {2, 2}}},
        {"a kept run moves whole", 5, {}, {1, 2}, {{0, 0}, {1, 3}, {4, 4}}},
        {"a kept run from the line's first word breaks", 5, {}, {0, 1, 2}, {{0, 2}, {3, 4}}},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        CharsOnly();
        AddIdeographs(c.Words);
        for (int i : c.Wide)
            W(i)->SetSimplified(u"天天天天"_s);
        for (int i : c.Kept)
            W(i)->SetKeepWithNext(true);
        Break(50);
        EXPECT_EQ(LineRanges(), c.Lines) << c.Name;
    }
}

// The first word counts as the line's content although it takes no room, so the second, at 60 too
// wide for 50, starts a new line. Judging a line empty by its used width would put both on one
// line.
TEST_F(LineBreakingTest, AWordWithoutWidthStillHoldsItsLine)
{
    // Definitions only: a word without a definition has no width.
    Doc().OutputChars = 0;
    Doc().OutputRom = 0;
    Doc().DefLanguages[0] = u"English"_s;
    Doc().OutputDefLang = 1;
    AddWord(u"天"_s);
    AddWord(u"地"_s)->SetDefinition(1, QString(15, u'e'));   // 60 wide
    Break(50);
    EXPECT_EQ(M(0).Width, 0);
    EXPECT_EQ(LineRanges(), (Ranges{{0, 0}, {1, 1}}));
}

// Style values are points, line values layout units, so 12 becomes 16. The paragraph's edges are
// split between its lines: space above, first-line indent and top border go to the first line, the
// style's space below and the bottom border to the last.
TEST_F(LineBreakingTest, IndentsGapsAndBorders)
{
    CharsOnly();
    TBWParStyle& style = Doc().ParStyles[0];
    style.IndentLeft = 12;          // 16
    style.IndentFirstLine = 6;      // first line 24
    style.IndentRight = 3;          // 4
    style.SpaceAbove = 9;           // 12
    style.SpaceBelow = 6;           // 8
    // The extra spacing goes only between lines of the paragraph: 37.8 - 18 = 19.8, rounded to 20,
    // under the first line, while the last keeps the plain 8.
    style.LineSpacing = 1.5f;
    style.BorderWidthTop = 3;       // 4
    style.BorderWidthBottom = 3;
    style.BorderWidthLeft = 1;      // 1
    style.BorderSpaceFromText = 6;  // 8
    style.BorderColor = 0x0000FF;
    style.Alignment = 0;
    AddIdeographs(7);
    Break(100);
    const QList<TBWLineData>& lines = Doc().Lines;
    // 24 + 4 x 16 = 88, a fifth would pass 96; the rest from 16.
    ASSERT_EQ(LineRanges(), (Ranges{{0, 3}, {4, 6}}));
    EXPECT_EQ(lines[0].StartX, 24);
    EXPECT_EQ(lines[1].StartX, 16);
    EXPECT_EQ(lines[1].IndentLeftX, 16);
    EXPECT_EQ(lines[0].RightX, 96);
    EXPECT_EQ(lines[0].SpaceAbove, 12);
    EXPECT_EQ(lines[1].SpaceAbove, 0);
    EXPECT_EQ(lines[0].SpaceBelow, 20);   // Round(18 x 1.4 x 1.5 - 18)
    EXPECT_EQ(lines[1].SpaceBelow, 8);
    EXPECT_EQ(lines[0].BorderTop, 4);
    EXPECT_EQ(lines[0].BorderBottom, 0);
    EXPECT_EQ(lines[1].BorderTop, 0);
    EXPECT_EQ(lines[1].BorderBottom, 4);
    EXPECT_EQ(lines[1].BorderSpace, 8);
    EXPECT_EQ(lines[1].BorderLeft, 1);
    EXPECT_EQ(lines[1].BorderColor, 0x0000FFu);
    // The height covers text, border and border distance but not the space above or below, so the
    // first line is 30 high despite its 12 above and 20 below.
    EXPECT_EQ(GetLineHeight(lines[0]), 4 + 8 + 18);
    EXPECT_EQ(GetLineHeight(lines[1]), 18 + 4 + 8);
    EXPECT_TRUE(LineHasBorder(lines[1]));
    EXPECT_EQ(lines[1].ParFirstLine, 0);
    EXPECT_TRUE(lines[1].ParEnd);
    EXPECT_FALSE(lines[0].ParEnd);
    EXPECT_EQ(M(4).X, 16);
}

// A line is as high as its shown rows stacked: characters, romanization, definition. Raising the
// romanization adds the raise to its row: 12.6 rounds to 13, plus 4; 7.875 rounds to 8; the sum is
// 43.
TEST_F(LineBreakingTest, TheStackHeightAddsTheShownLines)
{
    Doc().OutputChars = 1;
    Doc().OutputRom = rsPinyinMarks;
    Doc().DefLanguages[0] = u"English"_s;
    Doc().OutputDefLang = 1;
    AddWord(u"天"_s, u"天"_s, u"tian1"_s)->SetDefinition(1, u"sky"_s);
    AddWord(u"地"_s, u"地"_s, u"di4"_s)->SetDefinition(1, u"earth"_s);
    Doc().ParStyles[0].DefFontRom[0].VerticalOffset = 3;   // raised 4 units
    Break(500);
    // 18 + (Round(0.9 x 14) + 4) + Round(0.875 x 9)
    EXPECT_EQ(Doc().Lines[0].Height, 18 + 17 + 8);
}

TEST_F(LineBreakingTest, PageBreaksAndParagraphTypesReachTheLines)
{
    CharsOnly();
    AddPlainWords(4, {1, 3});
    W(0)->SetNewLine(true);
    W(1)->SetPageBreak(true);
    Doc().ParStyles[2].ParagraphType = ptFootnote;
    // The mark is on the paragraph's last word, yet the line starting at word 2 becomes a footnote
    // line: the word that ends a paragraph carries its style.
    W(3)->SetParStyleIndex(2);
    Doc().NotesAtPageBottom = true;
    Break(500);
    ASSERT_EQ(LineRanges(), (Ranges{{0, 0}, {1, 1}, {2, 3}}));
    EXPECT_EQ(Doc().Lines[1].ParFirstLine, 0);
    // A page break on word 1 marks the line after it, not the line holding the word.
    EXPECT_TRUE(Doc().Lines[2].PageStart);
    EXPECT_FALSE(Doc().Lines[1].PageStart);
    EXPECT_EQ(Doc().Lines[2].ParType, ptFootnote);
    EXPECT_EQ(Doc().Lines[0].ParType, ptMainText);
}

// A document without words still gets a line with a place and a height, tied to no word by its -1,
// and so counts as one page.
TEST_F(LineBreakingTest, AnEmptyDocumentHasOneLineOnPageOne)
{
    Doc().SetLayoutDirty(true);
    Doc().LayoutDocument(true, -1, 1, nullptr, 1.0f, true, false);
    EXPECT_FALSE(Doc().LayoutDirty);
    Doc().Paginate(0, false, 1);
    ASSERT_EQ(Doc().Lines.size(), 1);
    const TBWLineData& line = Doc().Lines[0];
    const int pageWidth = PointsToLayout(Doc().GetPageWidth());
    const int pageHeight = PointsToLayout(Doc().GetPageHeight());
    const int margin = PointsToLayout(Doc().PageLayout.MarginLeft);
    EXPECT_EQ(line.FirstWord, -1);
    EXPECT_EQ(line.Page, 1);
    EXPECT_EQ(line.Height, 13);
    EXPECT_EQ(line.StartX, margin);
    EXPECT_EQ(line.RightX, pageWidth - PointsToLayout(Doc().PageLayout.MarginRight));
    EXPECT_EQ(line.LineWidth, pageWidth);
    EXPECT_EQ(line.Top, PointsToLayout(Doc().PageLayout.MarginTop));
    EXPECT_EQ(line.BottomGap, pageHeight - PointsToLayout(Doc().PageLayout.MarginBottom) - line.Top - 13);
    EXPECT_TRUE(line.ParEnd);
    EXPECT_TRUE(line.PageStart);
    EXPECT_EQ(Doc().GetPageCount(), 1);
}

// In the page view the width of 100 passed in plays no part: the line takes the page's width and
// starts at its left margin.
TEST_F(LineBreakingTest, PageViewBreaksForThePageBetweenItsMargins)
{
    CharsOnly();
    AddIdeographs(2);
    Layout();
    Doc().Paginate(100, false, 2);   // only the layout set breaks lines
    EXPECT_TRUE(Doc().Lines.isEmpty());
    Doc().Paginate(100, false, 1);
    ASSERT_EQ(Doc().Lines.size(), 1);
    EXPECT_EQ(Doc().Lines[0].LineWidth, PointsToLayout(Doc().GetPageWidth()));
    EXPECT_EQ(Doc().Lines[0].StartX, PointsToLayout(Doc().PageLayout.MarginLeft));
    EXPECT_EQ(Doc().Lines[0].Page, 1);
    EXPECT_FALSE(Doc().Rows.isEmpty());
}

// Justifying splits the 62 free units over two gaps, 31 each, so the last word starts at 90 and
// ends at 100. A gap after a sentence end counts double: about 41 against 21, hence 55 and 90. The
// shift comes off the free space, 62 - 10 = 52 for the first word.
TEST_F(LineBreakingTest, AlignsByTheLinesAlignment)
{
    struct TCase {
        const char* Name;
        quint8 Alignment;
        int Shift;
        void (*Mark)(TBWDocument&);
        QList<int> Xs;
    };
    // Three boxes 10 wide with gaps of 4 at 0, 14, 28 in 100: 62 free.
    const TCase cases[] = {
        {"left", 0, 0, [](TBWDocument&) {}, {0, 14, 28}},
        {"centre", 1, 0, [](TBWDocument&) {}, {31, 45, 59}},
        {"right", 2, 0, [](TBWDocument&) {}, {62, 76, 90}},
        {"right, shifted", 2, 10, [](TBWDocument&) {}, {52, 66, 80}},
        {"justified", 3, 0, [](TBWDocument&) {}, {0, 45, 90}},
        {"justified after a sentence end", 3, 0,
         [](TBWDocument& d) { d.Words[0]->SetTrailingText(u"\u3002"_s); }, {0, 55, 90}},
        {"justified paragraph end", 3, 0, [](TBWDocument& d) { d.Lines[0].ParEnd = true; }, {0, 14, 28}},
        {"justified, a boundary without a gap", 3, 0,
         [](TBWDocument& d) {
             // A boundary marked -1 has no gap of its own but still takes a full share. The boxes
             // now end at 34, leaving 66 free, 33 to each boundary: 10 + 33 = 43 and 24 + 66 = 90.
             d.Words[0]->LayoutMetrics.Edit().SpaceAfter = -1;
             d.Words[1]->LayoutMetrics.Edit().X = 10;
             d.Words[2]->LayoutMetrics.Edit().X = 24;
         },
         {0, 43, 90}},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        AddPlainWords(3);
        for (int i = 0; i < 3; ++i) {
            W(i)->LayoutMetrics.Edit().Width = 10;
            W(i)->LayoutMetrics.Edit().SpaceAfter = 4;
            W(i)->LayoutMetrics.Edit().X = 14 * i;
        }
        TBWLineData line;
        line.FirstWord = 0;
        line.LastWord = 2;
        line.Alignment = c.Alignment;
        Doc().Lines = {line};
        c.Mark(Doc());
        Doc().AlignLine(0, 1, c.Shift, 100);
        EXPECT_EQ(Xs(1), c.Xs) << c.Name;
    }
}

TEST_F(LineBreakingTest, ADrawnLineEndsWhereTheLaidOutLineEnds)
{
    struct TCase {
        const char* Name;
        double Advance;   // the drawing canvas's ideograph advance per pixel
        int Ppi;
        bool NoJustify;
        QList<int> Xs;
    };
    // Laid out: four boxes 16 wide with gaps of 5 (the last ends the
    // paragraph): 0, 21, 42, 63, ending at 79.
    const TCase cases[] = {
        {"narrower: the gaps widen", 0.75, 96, false, {0, 22, 45, 67}},
        {"wider: squeezed by half the gaps at most", 1.25, 96, false, {0, 23, 45, 68}},
        {"no justification", 0.75, 96, true, {0, 17, 34, 51}},
        {"twice the resolution", 1.0, 192, false, {0, 42, 84, 126}},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        CharsOnly();
        // Text of characters only has no gaps unless this is set, and the cases need gaps to widen
        // and squeeze.
        Doc().SegmentChinOnlyText = true;
        AddIdeographs(4);
        Break(500);
        ASSERT_EQ(Xs(1), (QList<int>{0, 21, 42, 63})) << c.Name;
        TRecordingCanvas drawing(c.Ppi);
        drawing.IdeographAdvance = c.Advance;
        Doc().JustifyLine(0, drawing, 1.0f, c.NoJustify, false);
        EXPECT_EQ(Xs(2), c.Xs) << c.Name;
    }
}
