// Measuring words and texts on the recording canvas: fonts put on the
// canvas, the two metric sets, the cache, the glyph-side correction, the
// gap after a word and the raises.
#include <gtest/gtest.h>

#include "tests/document/layout/LayoutFixture.h"
#include "tests/support/QtPrinters.h"

namespace {

// Checks what measuring stores for a word, on a canvas whose glyph widths are simple fractions of
// the font size, so that the expected values can be worked out by hand. Most tests set output
// options, add and mark words, run a layout and read the metrics; marks have to come before the
// layout that turns them into widths and gaps. The third argument of LayoutDocument picks the
// metric set: 1 is the layout, which clears the change marks, 2 the drawing, which leaves them and
// the layout's widths alone.
class MeasureTest : public LayoutTest {};

TBWFont FontOf(float size, quint8 style, TColor color)
{
    TBWFont font;
    font.Name = QStringLiteral("SimSun");
    font.Size = size;
    font.Style = style;
    font.Color = color;
    return font;
}

} // namespace

TEST_F(MeasureTest, AppliesFloorOfSizeTimesScaleStyleBitsAndColour)
{
    struct TCase {
        // The product is floored, so 14 x 0.9 = 12.6 gives 12. The factor 9/14 is the delicate
        // one: multiplied as floats it comes to exactly 9, while a double product of the same
        // factor falls just short of 9 and would floor to 8.
        float Size, Scale;
        quint8 Style;
        // A colour given here wins even when the selection is in use; ColorUnset lets the choice
        // fall to the selection colour, or without a selection to the font's own.
        TColor Colour;
        bool UseSelection;
        int Points;
        bool Bold, Italic;
        TColor Expected;
    };
    Doc().SelectionTextColor = 0x00FFFFFF;
    const TCase cases[] = {
        {10.5f, 1.0f, 0, ColorUnset, false, 10, false, false, 0x123456},
        {14, 0.9f, fsBold, ColorUnset, false, 12, true, false, 0x123456},
        {14, 9.0f / 14.0f, fsItalic, 0x00FF00, false, 9, false, true, 0x00FF00},
        {12, 1.5f, fsBold | fsItalic, ColorUnset, true, 18, true, true, 0x00FFFFFF},
        {12, 1.0f, fsUnset | fsBold, 0x0000FF, true, 12, true, false, 0x0000FF},
    };
    for (const TCase& c : cases) {
        Doc().ApplyFontToCanvas(FontOf(c.Size, c.Style, 0x123456), Canvas, c.Colour, c.UseSelection, c.Scale);
        const TCanvasFont font = Canvas.GetFont();
        EXPECT_EQ(font.Name, u"SimSun"_s);
        EXPECT_EQ(font.Size, c.Points) << c.Size << " x " << c.Scale;
        EXPECT_EQ(font.Bold, c.Bold) << c.Size;
        EXPECT_EQ(font.Italic, c.Italic) << c.Size;
        EXPECT_EQ(font.Color, c.Expected) << c.Size;
    }
}

// The outer ABC widths, 8 and 1, are the blank sides of the glyph. Taking off their difference
// leaves 12 - 7 = 5, as if both sides were 1. A glyph without ABC widths, or a call with
// AdjustSides off, keeps its full advance.
TEST_F(MeasureTest, MeasureTextCorrectsUnevenSidesOfCjkPunctuation)
{
    Canvas.SetFont(TCanvasFont{u"Test"_s, 12, false, false, 0});   // 16 px; other characters 12 wide
    Canvas.ABCWidths.insert(QChar(0x300A), {8, 3, 1});             // 《 sits right
    struct TCase {
        const char* Text;
        bool AdjustSides;
        int Width;
    };
    const TCase cases[] = {
        {"\xE3\x80\x8A", true, 12 - 7},       // |A - C| off
        {"\xE3\x80\x8A", false, 12},
        {"a\xE3\x80\x8A", true, 8 + 12 - 7},
        {"\xE3\x80\x8B", true, 12},           // 》: no ABC widths given
        {"ab", true, 16},
        {"", true, 0},
    };
    for (const TCase& c : cases) {
        // Starting from -1 shows that an empty text still writes both results, as 0.
        int width = -1, height = -1;
        Doc().MeasureText(QString::fromUtf8(c.Text), c.AdjustSides, Canvas, width, height);
        EXPECT_EQ(width, c.Width) << c.Text;
        EXPECT_EQ(height, *c.Text ? 18 : 0) << c.Text;
    }
}

// The layout gives each ideograph 16, so a canvas with odd glyphs does not change the line breaks.
// Set 2 takes the real advances: 32 + 16 = 48.
TEST_F(MeasureTest, LayoutCountsEveryIdeographAlikeWhileDrawingMeasuresThemReally)
{
    CharsOnly();
    Canvas.CharAdvance.insert(QChar(0x5929), 2.0);   // 天 twice as wide on this canvas
    AddWord(u"天地"_s);
    AddWord(u"的的"_s);
    Layout();
    EXPECT_EQ(M(0).CharWidth, 32);
    EXPECT_EQ(M(1).CharWidth, 32);
    Doc().LayoutDocument(true, -1, 2, &Canvas, 1.0f, false, false);
    EXPECT_EQ(W(0)->DrawMetrics->CharWidth, 48);
    EXPECT_EQ(W(1)->DrawMetrics->CharWidth, 32);
    EXPECT_EQ(M(0).CharWidth, 32);   // the layout set is left alone
}

TEST_F(MeasureTest, TheLayoutCacheKeepsFullExtentsAndMeasuresEachTextOnce)
{
    CharsOnly();
    // A width this large shows whether the cache cuts its extents; a one-byte field, for one,
    // would end at 255.
    AddWord(QString(400, QChar(0x5929)));   // 6400 units wide
    AddWord(u"天"_s);
    Layout();
    EXPECT_EQ(M(0).CharWidth, 6400);
    const int calls = Canvas.ExtentCalls;
    Layout();
    EXPECT_EQ(Canvas.ExtentCalls, calls);
    EXPECT_EQ(M(0).CharWidth, 6400);
    EXPECT_EQ(M(1).CharWidth, 16);
}

// If drawing cleared the marks, the next layout of changed words would skip this one and keep its
// old width of 16. Only the pass over set 1 may clear them, once it has stored 32.
TEST_F(MeasureTest, ADrawingMeasurementLeavesTheChangeMarks)
{
    CharsOnly();
    AddWord(u"天"_s);
    Layout();
    W(0)->SetSimplified(u"天天"_s);
    ASSERT_TRUE(W(0)->Changed);
    ASSERT_TRUE(Doc().LayoutDirty);
    Doc().LayoutDocument(false, -1, 2, &Canvas, 1.0f, false, false);
    EXPECT_TRUE(W(0)->Changed);
    EXPECT_TRUE(Doc().LayoutDirty);
    EXPECT_EQ(W(0)->DrawMetrics->CharWidth, 32);
    EXPECT_EQ(M(0).CharWidth, 16);
    Doc().LayoutDocument(false, -1, 1, &Canvas, 1.0f, false, false);
    EXPECT_FALSE(W(0)->Changed);
    EXPECT_FALSE(Doc().LayoutDirty);
    EXPECT_EQ(M(0).CharWidth, 32);
}

TEST_F(MeasureTest, OnlyChangedWordsAreMeasuredWithoutAll)
{
    CharsOnly();
    AddWord(u"天"_s);
    AddWord(u"地"_s);
    Layout();
    W(0)->LayoutMetrics.Edit().CharWidth = 99;   // stands for a stale measurement
    W(1)->SetSimplified(u"地地"_s);
    Doc().LayoutDocument(false, -1, 1, &Canvas, 1.0f, false, false);
    EXPECT_EQ(M(0).CharWidth, 99);
    EXPECT_EQ(M(1).CharWidth, 32);
}

TEST_F(MeasureTest, TheGapAfterAWord)
{
    struct TCase {
        const char* Name;
        qint8 OutputChars;
        quint8 OutputRom;
        bool Segment;
        void (*Mark)(TBWWord&);
        // Characters only give -1, not the 0 of a paragraph end, a line break or a suppressed
        // space, so the two kinds of missing gap stay distinct. Otherwise the gap follows the
        // font, 5 for characters and 4 for romanization alone, and trailing text widens the 5 to
        // 7.
        int SpaceAfter;
    };
    // A space is 18 high in the character font, 14 in the romanization font.
    const TCase cases[] = {
        {"characters only", 1, 0, false, [](TBWWord&) {}, -1},
        {"characters only, Chinese spaced", 1, 0, true, [](TBWWord&) {}, 5},
        {"characters and romanization", 1, rsPinyinMarks, false, [](TBWWord&) {}, 5},
        {"romanization only", 0, rsPinyinMarks, false, [](TBWWord&) {}, 4},
        {"paragraph end", 1, rsPinyinMarks, false, [](TBWWord& w) { w.SetEndParagraph(true); }, 0},
        {"line break", 1, rsPinyinMarks, false, [](TBWWord& w) { w.SetNewLine(true); }, 0},
        {"no space after", 1, rsPinyinMarks, false, [](TBWWord& w) { w.SetNoSpaceAfter(true); }, 0},
        {"invisible stop", 1, 0, false, [](TBWWord& w) { w.SetInvisibleStop(true); }, 22},   // 2 x Round(0.6 x 18)
        {"trailing text", 1, rsPinyinMarks, false, [](TBWWord& w) { w.SetTrailingText(u","_s); }, 7},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        Doc().OutputChars = c.OutputChars;
        Doc().OutputRom = c.OutputRom;
        Doc().OutputDefLang = -1;
        Doc().SegmentChinOnlyText = c.Segment;
        AddWord(u"天"_s, u"天"_s, u"tian1"_s);
        AddWord(u"地"_s, u"地"_s, u"di4"_s);
        c.Mark(*W(0));
        Layout();
        EXPECT_EQ(M(0).SpaceAfter, c.SpaceAfter) << c.Name;
    }
}

// The raise is the difference in height, 18 - 10 = 8, which brings the top of the small text level
// with the full-size text. A superscript without a note mark keeps a NoteRaise of 0.
TEST_F(MeasureTest, SuperscriptsAndNoteMarksAreRaised)
{
    CharsOnly();
    AddWord(u"天"_s);
    AddWord(u"1"_s);
    AddWord(u"地"_s);
    W(1)->SetSuperscript(true);
    W(2)->SetFootnoteSource(true);
    Layout();
    // Superscript at Floor(12 x 9/14) = 7 pt, 9 px: a space 10 high against 18.
    EXPECT_EQ(M(1).CharWidth, 4);   // "1" at 9 px, 4.5 rounded to even
    EXPECT_EQ(M(1).CharHeight, 10);
    EXPECT_EQ(M(1).SuperRaise, 8);
    EXPECT_EQ(M(1).NoteRaise, 0);
    // The note mark at the same small size beside a full-size word.
    EXPECT_EQ(M(2).NoteWidth, 4);
    EXPECT_EQ(M(2).NoteHeight, 10);
    EXPECT_EQ(M(2).NoteRaise, 8);
    EXPECT_EQ(M(2).Width, 16 + 4);
    EXPECT_EQ(M(0).NoteWidth, 0);
}

// One space, 8 wide and 18 high, stands in for the missing text, so the word keeps a place and a
// full text height.
TEST_F(MeasureTest, AnEmptyMainTextMeasuresAsOneSpace)
{
    CharsOnly();
    AddWord(QString());
    Layout();
    EXPECT_EQ(M(0).CharWidth, 8);
    EXPECT_EQ(M(0).CharHeight, 18);
}

// The footnote style sits on the paragraph's last word, but the mark goes to its first. It stands
// before the characters, so their centre moves right by the mark's whole width.
TEST_F(MeasureTest, ANoteParagraphsFirstWordCarriesTheNoteMark)
{
    CharsOnly();
    AddPlainWords(4, {1, 3});
    Doc().ParStyles[1].ParagraphType = ptFootnote;
    W(3)->SetParStyleIndex(1);   // the second paragraph is a footnote
    Layout();
    EXPECT_FALSE(W(0)->Paranote);
    EXPECT_TRUE(W(2)->Paranote);
    EXPECT_FALSE(W(3)->Paranote);
    EXPECT_GT(M(2).NoteWidth, 0);
    EXPECT_FLOAT_EQ(M(2).Centre, M(2).CharWidth / 2.0f + M(2).NoteWidth);
}

// Positions start at 1 and count the punctuation on both sides: the first word with its opening
// mark takes 1 to 3, the second with its two closing marks 4 to 6, so the third is at 7.
TEST_F(MeasureTest, CharacterPositionsFollowTheWordLengths)
{
    AddWord(u"天地"_s);
    AddWord(u"人"_s);
    AddWord(u"的"_s);
    W(0)->SetLeadingText(u"\u300A"_s);
    W(1)->SetTrailingText(u"\u300B\u3002"_s);
    Doc().SetCharPositions();
    EXPECT_EQ(W(0)->CharPos, 1);
    EXPECT_EQ(W(1)->CharPos, 4);
    EXPECT_EQ(W(2)->CharPos, 7);
}

TEST_F(MeasureTest, ALinkedReferenceIsMeasuredBoldAfterItsLinksAreResolved)
{
    CharsOnly();
    Doc().AutoRefreshLinks = true;
    Doc().ReferencesBold = true;
    AddPlainWords(6, {2, 5});
    Doc().Words[0]->Range.Edit().BookmarkName = u"main"_s;
    Doc().Words[3]->Range.Edit().BookmarkName = u"references"_s;
    // The same number in both bookmarked paragraphs pairs word 1 with word 4.
    for (int i : {1, 4}) {
        W(i)->SetSimplified(u"3:16"_s);
        W(i)->SetIsReference(true);
    }
    Doc().LinksDirty = true;
    // One call resolves the links and measures, in that order, so that the width already reflects
    // the bold: 35.2 rounded to 35 against 32 plain.
    Doc().LayoutDocument(true, -1, 1, &Canvas, 1.0f, true, false);
    EXPECT_FALSE(Doc().LinksDirty);
    EXPECT_EQ(W(1)->Range->TargetWord, 4);
    EXPECT_EQ(W(1)->Range->LinkRunStart, 1);
    EXPECT_EQ(W(0)->Range->LinkRunStart, 1);   // the book name before the number joins the link
    EXPECT_EQ(M(1).CharWidth, 35);             // 4 x 8 x 1.1 on the recording canvas
    EXPECT_EQ(M(2).CharWidth, 16);
    Doc().LayoutDocument(true, -1, 1, &Canvas, 1.0f, false, true);   // KeepNonChinesePlain
    EXPECT_EQ(M(1).CharWidth, 32);
}

// Characters and romanization share one box, built from three parts: left side, core and right
// side each take the wider of the two rows. The total of 12 + 27 + 16 = 55 therefore exceeds
// either row alone, 12 + 16 + 16 = 44 for the characters and 9 + 27 + 9 = 45 for the romanization.
TEST_F(MeasureTest, FullRomanizationRepeatsThePunctuationAndScalesTheNoteMark)
{
    Doc().OutputChars = 1;
    Doc().OutputRom = rsPinyinMarks;
    Doc().OutputDefLang = -1;
    Doc().ShowFullRomWithChin = true;
    Doc().PunctNextToMainText = false;
    AddWord(u"天"_s, u"天"_s, u"tian1"_s);
    AddWord(u"地"_s, u"地"_s);                 // no reading: the characters stand in
    W(0)->SetLeadingText(u"\u300A"_s);
    W(0)->SetTrailingText(u"\u3002"_s);
    W(0)->SetFootnoteSource(true);
    Layout();
    EXPECT_EQ(M(0).RomLeadWidth, 9);    // « at 12 px
    EXPECT_EQ(M(0).RomTrailWidth, 6);   // .
    EXPECT_EQ(M(0).NoteWidth, 4);
    EXPECT_EQ(M(0).RomNoteWidth, 3);    // Round(4 x 9 / 12)
    EXPECT_EQ(M(1).RomWidth, 12);       // 地 measured in the romanization font
    // left max(12, 9); core max(16, 27: tiān is three letters of 6 and ā of 9); right max(12 + 4, 6 + 3)
    EXPECT_EQ(M(0).RomWidth, 27);
    EXPECT_EQ(M(0).Width, 12 + 27 + 16);
}
