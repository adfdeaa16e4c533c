// Painting a line on the recording canvas: where each line of a word goes,
// fonts and colours, backgrounds, the caret, borders, numbers and marks.
#include <gtest/gtest.h>

#include "tests/document/paint/PaintFixture.h"

namespace {

// Characters 12 pt (height 18), romanization 9 pt (14; 0.9 x 14 = 13),
// definitions 6 pt (9; 0.875 x 9 = 8): a line of 39 units from 100.
TEST_F(PaintTest, LinePositionsInNormalAndInvertedOrder)
{
    // Stacking 18, 13 and 8 units from the rectangle's top of 100 gives the expected numbers. In
    // normal order the definition ends at 108, the romanization at 121 and the characters at 139.
    // Inverted, the characters end at 118, the romanization at 131 and the definition at 139. The
    // y of a recorded text is thus the bottom of its line, not its top.
    struct TCase {
        const char* Name;
        bool Inverted;
        // The raise opens a space between romanization and characters: the characters move down
        // from 139 to 143, while the two lines above them keep their places.
        int RomRaise;   // points
        int CharBottom, RomBottom, DefBottom;
    };
    const TCase cases[] = {
        {"normal", false, 0, 139, 121, 108},
        // The raise of 3 points (4 units) makes the line 4 higher.
        {"normal, romanization raised", false, 3, 143, 121, 108},
        // Characters on top: the common top is 139 - 8 - 13.
        {"inverted", true, 0, 118, 131, 139},
    };
    for (const TCase& c : cases) {
        // The document lives on from case to case, so the former word has to go. Inversion and
        // raise are set before LayOut because the raise changes the height of the line.
        Doc().Words.Clear();
        ThreeLines();
        Doc().OutputInvertLines = c.Inverted;
        for (TBWParStyle& style : Doc().ParStyles)
            style.DefFontRom[0].VerticalOffset = c.RomRaise;
        AddAnnotated(u"天"_s, u"tian1"_s, u"sky"_s);
        LayOut();
        Draw(0);
        // Text returns null when no such text was drawn, so these assertions stop the test before
        // the pointers are dereferenced.
        ASSERT_TRUE(Text(u"天"_s)) << c.Name;
        ASSERT_TRUE(Text(u"tiān"_s)) << c.Name;
        ASSERT_TRUE(Text(u"sky"_s)) << c.Name;
        EXPECT_EQ(Text(u"天"_s)->Rect.y(), c.CharBottom) << c.Name;
        EXPECT_EQ(Text(u"tiān"_s)->Rect.y(), c.RomBottom) << c.Name;
        EXPECT_EQ(Text(u"sky"_s)->Rect.y(), c.DefBottom) << c.Name;
        EXPECT_EQ(Text(u"天"_s)->Font.Size, 12);
        EXPECT_EQ(Text(u"tiān"_s)->Font.Size, 9);
        EXPECT_EQ(Text(u"sky"_s)->Font.Size, 6);
    }
}

// Draws with the layout's own metrics and a scale, as opposed to Draw, which passes set 2 and a
// scale of 1.
TEST_F(PaintTest, TheLayoutMetricsDrawnScaled)
{
    ThreeLines();
    AddAnnotated(u"天"_s, u"tian1"_s, u"sky"_s);
    AddAnnotated(u"地"_s, u"di4"_s, u"earth"_s);
    LayOut();
    Canvas.Calls.clear();
    // Set 1 at twice the size: every layout value doubled, no placing.
    Doc().DrawLine(0, Canvas, QRect(10, 100, 800, 100), true, false, ColorUnset, 2.0f, false, 1, false);
    ASSERT_TRUE(Text(u"地"_s));
    // The characters end at 100 + 78 = 178 and the definition at 178 - 36 - 25 = 117. Scaling
    // comes before rounding: twice the rounded 13 would be 26 and put the definition at 116.
    EXPECT_EQ(Text(u"地"_s)->Rect.y(), 100 + 2 * 39);
    // Round(0.9 x 14 x 2) = 25 above the romanization's bottom.
    EXPECT_EQ(Text(u"earth"_s)->Rect.y(), 100 + 2 * 39 - 2 * 18 - 25);
    EXPECT_EQ(Text(u"地"_s)->Font.Size, 24);
    // Centre is counted from the word's own X, so x0 is added to it. Half of the doubled character
    // width is CharWidth itself, and subtracting that leads from the centre to the left edge of
    // the text.
    const TBWWordMetrics& laid = *W(1)->LayoutMetrics;
    const int x0 = 10 + 2 * laid.X;
    EXPECT_EQ(Text(u"地"_s)->Rect.x(), RoundHalfEven(2.0 * laid.Centre + x0 - laid.CharWidth));
}

TEST_F(PaintTest, NonChineseWordsAreBoldOrItalicUnlessPlain)
{
    CharsOnly();
    AddWord(u"abc"_s)->SetBold(true);
    LayOut();
    Draw(0);
    ASSERT_TRUE(Text(u"abc"_s));
    EXPECT_TRUE(Text(u"abc"_s)->Font.Bold);
    // DrawLine is called directly below, without the clearing that Draw does. Text returns the
    // first match, so the bold text of the first drawing would be found again.
    Canvas.Calls.clear();
    // The final true asks for plain text. Draw ties this argument to its output flag, so the test
    // has to go round it to get plain text without output.
    Doc().DrawLine(0, Canvas, QRect(0, 0, 400, 60), true, false, ColorUnset, 1.0f, false, 2, true);
    EXPECT_FALSE(Text(u"abc"_s)->Font.Bold);
}

// A dual page is output twice: the first copy carries black characters and the definition, the
// second the coloured characters and the romanization. The split applies to output only, so the
// editor case shows everything although Dual is set.
TEST_F(PaintTest, ToneColoursAndTheTwoCopiesOfADualPage)
{
    ThreeLines();
    Doc().OutputToneColorsChin = true;
    Doc().OutputToneColorsDef = true;
    AddAnnotated(u"天地"_s, u"tian1 di4"_s, u"world"_s);
    LayOut();
    const TToneColors& tones = Doc().ToneColorsMand;
    struct TCase {
        const char* Name;
        bool Output, Dual, SecondPass;
        bool Coloured, Rom, Def;
    };
    const TCase cases[] = {
        {"editor", false, true, false, true, true, true},
        {"first copy", true, true, false, false, false, true},
        {"second copy", true, true, true, true, true, false},
        {"single output", true, false, false, true, true, true},
    };
    for (const TCase& c : cases) {
        Doc().DualPDFOutput = c.Dual;
        Doc().DualPassActive = c.SecondPass;
        // Page view is used throughout, and the output flag also makes the text plain.
        Draw(0, false, 100, c.Output);
        if (c.Coloured) {
            ASSERT_TRUE(Text(u"天"_s)) << c.Name;
            ASSERT_TRUE(Text(u"地"_s)) << c.Name;
            EXPECT_EQ(Text(u"天"_s)->Color, tones[1]) << c.Name;
            EXPECT_EQ(Text(u"地"_s)->Color, tones[4]) << c.Name;
            // The pointer is needed only where the case expects a definition. The presence or
            // absence itself is checked for each case at the end of the loop.
            ASSERT_TRUE(Text(u"world"_s) || !c.Def) << c.Name;
            // The definition has one colour for the whole word, that of the first syllable: tian1
            // gives tones[1], and di4 has no part in it.
            if (c.Def)
                EXPECT_EQ(Text(u"world"_s)->Color, tones[1]) << c.Name;
        } else {
            // Without tone colours the characters are drawn as one text, so they must be looked up
            // as a pair. With colours each character is a call of its own.
            ASSERT_TRUE(Text(u"天地"_s)) << c.Name;
            EXPECT_EQ(Text(u"天地"_s)->Color, 0u) << c.Name;
        }
        EXPECT_EQ(Text(u"tiāndì"_s) != nullptr, c.Rom) << c.Name;
        EXPECT_EQ(Text(u"world"_s) != nullptr, c.Def) << c.Name;
    }
}

// With digits instead of marks the syllables are joined by a hyphen, which is a run of its own and
// takes the colour of tone 0.
TEST_F(PaintTest, RomanizationToneColoursFromEachScheme)
{
    struct TCase {
        const char* Name;
        TRomanizationScheme Scheme;
        QString Mandarin, Cantonese;
        QList<std::pair<QString, int>> Runs;   // text and tone digit
    };
    const TCase cases[] = {
        {"Mandarin", rsPinyinDigits, u"tian1 di4"_s, QString(), {{u"tian1"_s, 1}, {u"-"_s, 0}, {u"di4"_s, 4}}},
        {"Cantonese", rsJyutping, QString(), u"tin1 dei6"_s, {{u"tin1"_s, 1}, {u"-"_s, 0}, {u"dei6"_s, 6}}},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        Doc().OutputChars = 1;
        Doc().OutputRom = c.Scheme;
        Doc().OutputDefLang = -1;
        Doc().OutputToneColorsRom = true;
        // A colour set here for tone 6 makes the Cantonese run dei6 recognisable as drawn from
        // this table.
        Doc().ToneColorsCant[6] = 0x010203;
        AddWord(u"天地"_s, u"天地"_s, c.Mandarin, c.Cantonese);
        LayOut();
        Draw(0);
        const TToneColors& tones = IsCantoneseScheme(c.Scheme) ? Doc().ToneColorsCant : Doc().ToneColorsMand;
        for (const auto& [text, digit] : c.Runs) {
            const auto* call = Text(text);
            ASSERT_TRUE(call) << c.Name << " " << qPrintable(text);
            EXPECT_EQ(call->Color, tones[size_t(digit)]) << c.Name << " " << qPrintable(text);
        }
    }
}

TEST_F(PaintTest, AMonoColourOverridesAndAnUnsetOneDoesNot)
{
    CharsOnly();
    for (TBWParStyle& style : Doc().ParStyles)
        style.DefFontSimp[0].Color = 0x0000FF;
    AddWord(u"天"_s, u"天"_s, u"tian1"_s);
    // A selected word would take SelectionTextColor in simple view and hide the font's colour.
    Doc().SelectNone();
    LayOut();
    Draw(0);
    EXPECT_EQ(Text(u"天"_s)->Color, 0x0000FFu);
    Canvas.Calls.clear();
    Doc().DrawLine(0, Canvas, QRect(0, 0, 400, 60), true, false, 0x00FF00, 1.0f, false, 2, false);
    EXPECT_EQ(Text(u"天"_s)->Color, 0x00FF00u);
}

class BackgroundTest : public PaintTest {
protected:
    void SetUp() override
    {
        PaintTest::SetUp();
        // Two lines, so that the words have gaps between them.
        Doc().OutputChars = 1;
        Doc().OutputRom = rsPinyinMarks;
        Doc().OutputDefLang = -1;
        AddWord(u"天"_s, u"天"_s, u"tian1"_s);
        AddWord(u"地"_s, u"地"_s, u"di4"_s);
        AddWord(u"人"_s, u"人"_s, u"ren2"_s);
        for (int i = 0; i < 3; ++i)
            W(i)->SetChecked(true);
        Doc().SelectNone();
    }
    // The second call extends the selection from word 0 instead of replacing it, which is why the
    // gap between the two words is filled as well.
    void SelectTwo()
    {
        Doc().SelectWord(0, false);
        Doc().SelectWord(1, true);
    }
};

TEST_F(BackgroundTest, SelectedWordsInSimpleAndPageView)
{
    SelectTwo();
    LayOut();
    const TColor sel = Doc().SelectionColor;
    Draw(0, true);
    // Two boxes and the gap between them.
    EXPECT_EQ(FillColors(), (QList<TColor>{sel, sel, sel}));
    // Simple view changes the text colour of selected words. Page view fills the same boxes but
    // leaves the text in its own colour.
    EXPECT_EQ(Text(u"天"_s)->Color, Doc().SelectionTextColor);
    EXPECT_EQ(Text(u"人"_s)->Color, 0u);
    Draw(0, false);
    EXPECT_EQ(FillColors(), (QList<TColor>{sel, sel, sel}));
    EXPECT_EQ(Text(u"天"_s)->Color, 0u);
    // Output has no selection.
    Draw(0, false, 100, true);
    EXPECT_TRUE(FillColors().isEmpty());
}

// The fills are compared in drawing order, from left to right. With words 0 and 1 selected and 1
// and 2 unchecked, the selection hides the yellow of word 1, but the gap after it is yellow since
// both its neighbours are unchecked.
TEST_F(BackgroundTest, UncheckedWordsAndTheirGaps)
{
    const TColor sel = Doc().SelectionColor;
    // Colours hold red in the lowest byte, so this value is red plus green.
    const TColor yellow = 0x00FFFF;
    const TColor grey = 0xA0A0A0;
    struct TCase {
        const char* Name;
        bool Select;
        QList<int> Unchecked;
        QList<TColor> Fills;
    };
    const TCase cases[] = {
        {"a yellow gap only between unchecked words", false, {0, 1}, {yellow, yellow, yellow}},
        {"no gap before a checked word", false, {1, 2}, {yellow, yellow, yellow}},
        {"a lone unchecked word", false, {1}, {yellow}},
        {"after the selection yellow when both are unchecked", true, {1, 2}, {sel, sel, sel, yellow, yellow}},
        {"after the selection nothing when it is checked", true, {0, 2}, {sel, sel, sel, yellow}},
    };
    for (const TCase& c : cases) {
        Doc().HighlightUnchecked = true;
        for (int i = 0; i < 3; ++i) {
            W(i)->SetChecked(!c.Unchecked.contains(i));
            W(i)->SetSourceDivision(true);   // no grey character backgrounds
        }
        // A selection left from the case before would otherwise colour words of a case that has
        // none.
        Doc().SelectNone();
        if (c.Select)
            SelectTwo();
        LayOut();
        Draw(0);
        QList<TColor> fills = FillColors();
        fills.removeAll(grey);
        EXPECT_EQ(fills, c.Fills) << c.Name;
    }
}

TEST_F(BackgroundTest, TheCaretBarForEachModeAndWhileTheMainWindowIsActive)
{
    LayOut();
    // The caret is handed back in view coordinates: ViewTop 1000 plus the drawing top of 100 gives
    // the 1100 expected below.
    Doc().Lines[0].ViewTop = 1000;
    Draw(0);
    const int x1 = W(1)->DrawMetrics->X;
    struct TCase {
        quint8 Mode;
        bool MainActive;
        // Only -1 is tested. The other values just say that a caret is due; its place is worked
        // out from Mode in the loop.
        int Left;        // -1: no caret
    };
    for (const TCase& c : {TCase{0, false, -1}, TCase{1, false, -2}, TCase{2, false, 0}, TCase{1, true, -2}}) {
        Doc().SelectWord(1, false);
        Doc().SetCaretMode(c.Mode);
        MainActive = c.MainActive;
        Editor.CaretSets = 0;
        Editor.Updates = 0;
        Draw(0);
        EXPECT_EQ(Editor.Updates, 1);
        if (c.Left == -1) {
            EXPECT_EQ(Editor.CaretSets, 0);
            continue;
        }
        // The layout and drawing metrics agree on this canvas.
        const int width = W(1)->DrawMetrics->Width;
        // Mode 1 puts the bar of 2 units just before the word, so that it ends where the word
        // begins. Mode 2 puts it at the word's right edge.
        const int left = c.Mode == 1 ? x1 - 2 : x1 + width;
        EXPECT_EQ(Editor.Caret.left(), left) << int(c.Mode);
        EXPECT_EQ(Editor.Caret.width(), 2);
        EXPECT_EQ(Editor.Caret.top(), 1100);
        const QList<TColor> fills = FillColors();
        // The painter fills the bar itself, in black, only while the main window is active;
        // otherwise it just returns the place. The list also shows that a word with a caret gets
        // no selection background, although it was selected above.
        EXPECT_EQ(fills, c.MainActive ? QList<TColor>{0} : QList<TColor>{}) << int(c.Mode);
    }
}

TEST_F(PaintTest, TheEmptyDocumentHandsOverACaretAtTheLineStart)
{
    Layout();
    Doc().Paginate(400, true, 1);
    Doc().Lines[0].ViewTop = 500;
    Draw(0, true, 30);
    // With no words the caret stays at the top of the rectangle, 30, and the ViewTop of 500 is not
    // added.
    EXPECT_EQ(Editor.Caret, QRect(0, 30, 2, 13));
    EXPECT_TRUE(Canvas.Calls.isEmpty());
}

TEST_F(PaintTest, BadIndexesDrawNothing)
{
    CharsOnly();
    AddPlainWords(3);
    LayOut();
    Draw(5);
    EXPECT_TRUE(Canvas.Calls.isEmpty());
    Draw(-1);
    EXPECT_TRUE(Canvas.Calls.isEmpty());
    // A word range cut by an edit.
    Doc().Words.Delete(2);
    // Two words are left, 0 and 1, so the range 0 to 2 reaches past the end. The line then draws
    // no text at all, not even its valid words, and hit testing answers -1 as for a missing line.
    Doc().Lines[0].LastWord = 2;
    Draw(0);
    EXPECT_TRUE(Calls(u"text"_s).isEmpty());
    quint8 caret = 0;
    EXPECT_EQ(Doc().HitTestLine(0, 10, 1, caret), -1);
    EXPECT_EQ(Doc().HitTestLine(7, 10, 1, caret), -1);
}

// The rectangle is 50 high but the text only 18. The first line's border fills the whole height to
// meet the next one, while the last line's border stops with its text at 68.
TEST_F(PaintTest, SideBordersJoinTheNextBorderedLine)
{
    CharsOnly();
    Doc().ParStyles[0].BorderWidthLeft = 1;
    Doc().ParStyles[0].BorderColor = 0x0000FF;
    AddPlainWords(2, {0, 1});
    LayOut();
    ASSERT_EQ(Doc().Lines.size(), 2);
    Canvas.Calls.clear();
    Doc().DrawLine(0, Canvas, QRect(0, 0, 400, 50), true, false, ColorUnset, 1.0f, false, 2, false);
    auto lines = Calls(u"line"_s);
    ASSERT_EQ(lines.size(), 1);
    // From the box top to the rectangle's bottom, at the left edge.
    EXPECT_EQ(lines[0].Rect.topLeft(), QPoint(0, 0));
    EXPECT_EQ(lines[0].Rect.bottomRight(), QPoint(0, 50));
    EXPECT_EQ(lines[0].PenWidth, 2);
    EXPECT_EQ(lines[0].Color, 0x0000FFu);
    Canvas.Calls.clear();
    Doc().DrawLine(1, Canvas, QRect(0, 50, 400, 50), true, false, ColorUnset, 1.0f, false, 2, false);
    lines = Calls(u"line"_s);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(lines[0].Rect.bottom(), 50 + 18);
}

TEST_F(PaintTest, NumbersMarksAndNoteMarks)
{
    CharsOnly();
    AddPlainWords(2, {1});
    W(0)->SetFootnoteSource(true);
    Doc().ShowLineNumbers = true;
    Doc().ShowWordNumbers = true;
    LayOut();
    Canvas.Calls.clear();
    // Page view with ShowMarks on, which Draw always leaves off.
    Doc().DrawLine(0, Canvas, QRect(0, 100, 400, 60), false, false, ColorUnset, 1.0f, true, 2, false);
    ASSERT_TRUE(Text(u"L1"_s));
    ASSERT_TRUE(Text(u"W1"_s));
    EXPECT_EQ(Text(u"L1"_s)->Color, 0x808080u);
    EXPECT_EQ(Text(u"W1"_s)->Rect.y(), 100 + Doc().Lines[0].Height);
    EXPECT_TRUE(FillColors().contains(0xFFFFFFu));
    ASSERT_TRUE(Text(u"*"_s));
    EXPECT_EQ(Text(u"*"_s)->Font.Size, 7);   // Floor(12 x 9 / 14)
    EXPECT_TRUE(Text(u"\u00B6"_s));
    // No numbers in simple view, no marks without ShowMarks.
    Draw(0);
    EXPECT_FALSE(Text(u"L1"_s));
    EXPECT_FALSE(Text(u"\u00B6"_s));
}

TEST_F(PaintTest, HitTestingAWordsEdgesAndTheMiddleOfTheGap)
{
    CharsOnly();
    AddPlainWords(3);
    LayOut();
    // Boxes 0..10, 21..31 and 31..36 (no gap before the third).
    const int boxes[3][2] = {{0, 10}, {21, 10}, {31, 5}};
    for (int i = 0; i < 3; ++i) {
        // The boxes are written after LayOut, which would overwrite them. HitTestLine is told to
        // use set 1, the layout metrics changed here.
        W(i)->LayoutMetrics.Edit().X = boxes[i][0];
        W(i)->LayoutMetrics.Edit().Width = boxes[i][1];
    }
    Doc().Lines[0].FirstWord = 0;
    Doc().Lines[0].LastWord = 2;
    struct TCase {
        int X, Word;
        quint8 Caret;
    };
    // A box leaves out its left edge and includes its right one: 0 is still before word 0, while
    // 31, shared by two boxes, belongs to word 1. Caret 1 means before the word, 2 after it and 0
    // on it.
    const TCase cases[] = {
        {-5, 0, 1}, {0, 0, 1}, {1, 0, 0}, {10, 0, 0}, {11, 0, 2}, {15, 0, 2},
        // The middle of the gap is 15.5: 16 lies right of it.
        {16, 1, 1}, {21, 1, 1}, {22, 1, 0}, {31, 1, 0}, {32, 2, 0}, {36, 2, 0}, {37, 2, 2},
    };
    for (const TCase& c : cases) {
        // No case expects 9, so a caret that HitTestLine failed to set would show.
        quint8 caret = 9;
        EXPECT_EQ(Doc().HitTestLine(0, c.X, 1, caret), c.Word) << c.X;
        EXPECT_EQ(int(caret), int(c.Caret)) << c.X;
    }
}

} // namespace
