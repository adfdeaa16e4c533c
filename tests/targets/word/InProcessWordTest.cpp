// The in-process Word document that the Word target's tests drive: what
// the target relies on of Word must hold here.
#include <gtest/gtest.h>

#include "tests/support/CapturingClipboard.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/word/InProcessWordApp.h"

using namespace Qt::Literals::StringLiterals;

class InProcessWordTest : public ::testing::Test {
protected:
    InProcessWordTest() : Doc(App.NewDocument(u"Doc1"_s)) {}
    TWordSelectionPtr Selection() { return App.Selection(); }

    TInProcessWordApp App;
    std::shared_ptr<TInProcessDocument> Doc;
};

// Ranges follow insertions and deletions before and inside them; an
// insertion at a range's end leaves it as it was.
TEST_F(InProcessWordTest, RangesFollowEdits)
{
    Doc->SetContent(u"abcdef"_s);
    const TWordRangePtr inner = Doc->Range(2, 4);   // "cd"
    const TWordRangePtr after = Doc->Range(5, 6);   // "f"
    Doc->Select(0, 0);
    Selection()->TypeText(u"XY"_s);
    EXPECT_EQ(inner->Text(), u"cd"_s);
    EXPECT_EQ(inner->Start(), 4);
    Doc->Select(5, 5);   // inside "cd"
    Selection()->TypeText(u"-"_s);
    EXPECT_EQ(inner->Text(), u"c-d"_s);
    Doc->Select(7, 7);   // at the end of "c-d"
    Selection()->TypeText(u"+"_s);
    EXPECT_EQ(inner->Text(), u"c-d"_s);
    Doc->Select(3, 9);   // "bc-d+e" deleted: inner collapses where it was
    Selection()->Delete(wdCharacter, 1);
    EXPECT_EQ(inner->Start(), 3);
    EXPECT_EQ(inner->End(), 3);
    EXPECT_EQ(after->Text(), u"f"_s);
    EXPECT_EQ(Doc->Dump(), u"XYaf"_s);
}

// A field with its code hidden reads as its end mark and is one character
// to move over; shown, its start mark and code are read; the window's
// setting shows every code.
TEST_F(InProcessWordTest, FieldVisibilityRule)
{
    Doc->SetContent(u"a {EQ x} {EQ y}"_s);
    const TWordRangePtr all = Doc->Range(0, 100);
    EXPECT_EQ(all->Text(), u"a \u0015 \u0015"_s);
    EXPECT_EQ(all->FieldCount(), 2);
    all->Field(1)->SetShowCodes(true);
    EXPECT_EQ(all->Text(), u"a \u0013EQ x\u0015 \u0015"_s);
    all->Field(1)->SetShowCodes(false);
    App.SetShowFieldCodes(true);
    EXPECT_EQ(all->Text(), u"a \u0013EQ x\u0015 \u0013EQ y\u0015"_s);
    App.SetShowFieldCodes(false);

    Doc->Select(2, 2);   // before the first field
    EXPECT_EQ(Selection()->MoveEnd(wdCharacter, 1), 1);
    EXPECT_EQ(Selection()->End(), 9);
    EXPECT_EQ(Selection()->FieldCount(), 1);
    Selection()->Collapse(wdCollapseEnd);
    EXPECT_EQ(Selection()->MoveStart(wdCharacter, -3), -3);
    EXPECT_EQ(Selection()->Start(), 0);
    // The field inside which an empty range lies counts.
    EXPECT_EQ(Doc->Range(4, 4)->FieldCount(), 1);
}

// Moves answer the count done: negative backwards, short at the edges, 0
// when nothing moved; the until and while family stop at their sets.
TEST_F(InProcessWordTest, MoveCounts)
{
    Doc->SetContent(u"ab cd, ef"_s);
    const auto sel = Selection();
    Doc->Select(0, 0);
    EXPECT_EQ(sel->Move(wdCharacter, 4), 4);
    EXPECT_EQ(sel->Move(wdCharacter, -10), -4);
    EXPECT_EQ(sel->Move(wdCharacter, -1), 0);
    EXPECT_EQ(sel->Move(wdWord, 2), 2);   // "ab ", "cd"
    EXPECT_EQ(sel->Start(), 5);
    EXPECT_EQ(sel->Move(wdWord, 1), 1);   // "," alone
    EXPECT_EQ(sel->Start(), 6);
    EXPECT_EQ(sel->MoveLeft(wdCharacter, 2, wdMove), 2);
    EXPECT_EQ(sel->Start(), 4);

    Doc->Select(0, 0);
    EXPECT_EQ(sel->MoveUntil(u","_s, wdForward), 5);
    EXPECT_EQ(sel->Start(), 5);
    EXPECT_EQ(sel->MoveUntil(u"#"_s, wdForward), 0);
    EXPECT_EQ(sel->Start(), 5);
    EXPECT_EQ(sel->MoveEndWhile(u", "_s, wdForward), 2);
    EXPECT_EQ(sel->Text(), u", "_s);
    EXPECT_EQ(sel->MoveStartWhile(u"abcd "_s, wdBackward), -5);
    EXPECT_EQ(sel->Start(), 0);
    sel->Collapse(wdCollapseEnd);
    EXPECT_EQ(sel->MoveWhile(u"ef"_s, wdForward), 2);
    EXPECT_EQ(sel->Start(), 9);
}

// Every construct the builder writes comes back: runs with their fonts,
// raises, superscripts and colours, fields with their codes, paragraph,
// line and page breaks, tabs, escapes; unknown control words are skipped.
TEST_F(InProcessWordTest, PasteReadsTheRtf)
{
    TScopedCapturingClipboard board;
    board.Board.SetTextAndRtf(QString(),
                              "{\\rtf1{\\fonttbl{\\f0 Arial;}{\\f1 SimSun;}}{\\colortbl;\\red255\\green0\\blue0;}"
                              "\\pard\\unknown7{\\f0\\fs21\\b\\cf1 a\\{}\\tab{\\f1\\fs24\\i\\up6 \\u20013?}\\par "
                              "\\line\\page{\\field{\\*\\fldinst EQ \\\\o(x)}{\\fldrslt }}"
                              "{\\super 1}\\nosupersub 2\\dn4 3}");
    Doc->SetContent(u"[]"_s);
    Doc->Select(1, 1);
    Selection()->Paste();
    EXPECT_EQ(Doc->Dump(), u"[a{\t中\n\u000b\u000c{EQ \\o(x)}123]"_s);
    const TWordRangePtr r = Doc->Range(1, 30);
    const TWordRangeFont a = r->CharacterFont(1);
    EXPECT_EQ(a.Name, u"Arial"_s);
    EXPECT_EQ(a.Size, 10.5f);
    EXPECT_TRUE(a.Bold);
    EXPECT_EQ(a.Color, 0x0000FFu);
    const TWordRangeFont zhong = r->CharacterFont(4);
    EXPECT_EQ(zhong.Name, u"SimSun"_s);
    EXPECT_TRUE(zhong.Italic);
    EXPECT_FALSE(zhong.Bold);
    EXPECT_EQ(zhong.Color, WordAutomaticColor);
    EXPECT_EQ(Doc->Story->Formats[4].Raise, 6);
    EXPECT_TRUE(Doc->Story->Formats[Doc->Story->Text.indexOf(u'1')].Font.Superscript);
    EXPECT_FALSE(Doc->Story->Formats[Doc->Story->Text.indexOf(u'2')].Font.Superscript);
    EXPECT_EQ(Doc->Story->Formats[Doc->Story->Text.indexOf(u'3')].Raise, -4);
    // The cursor ends after what was pasted.
    EXPECT_EQ(Doc->SelectionStart(), Doc->Story->Length() - 1);
}

// A clipboard without RTF, broken RTF and a scripted failure raise.
TEST_F(InProcessWordTest, PasteFailuresRaise)
{
    TScopedCapturingClipboard board;
    EXPECT_THROW(Selection()->Paste(), EWordError);
    board.Board.SetTextAndRtf(QString(), "{\\rtf1 open");
    EXPECT_THROW(Selection()->Paste(), EWordError);
    board.Board.SetTextAndRtf(QString(), "{\\rtf1 fine}");
    App.Shared->PasteFailures = 1;
    EXPECT_THROW(Selection()->Paste(), EWordError);
    Selection()->Paste();
    EXPECT_EQ(Doc->Dump(), u"fine"_s);
}

// Find selects the first match within the selection; replace-all changes
// each one there and nothing outside; match case counts; what the
// document does not model raises.
TEST_F(InProcessWordTest, FindAndReplaceWithinTheSelection)
{
    Doc->SetContent(u"a.A.a.a"_s);
    Doc->Select(1, 6);   // ".A.a."
    TWordFindArgs find;
    find.FindText = u"a"_s;
    find.MatchCase = true;
    find.ReplaceWith = u"bb"_s;
    find.Replace = wdReplaceAll;
    EXPECT_TRUE(Selection()->FindExecute(find));
    EXPECT_EQ(Doc->Dump(), u"a.A.bb.a"_s);

    TWordFindArgs first;
    first.FindText = u"a"_s;
    Doc->Select(1, 8);
    EXPECT_TRUE(Selection()->FindExecute(first));
    EXPECT_EQ(Doc->SelectionStart(), 2);   // "A": case ignored
    first.FindText = u"z"_s;
    Doc->Select(0, 8);
    EXPECT_FALSE(Selection()->FindExecute(first));
    first.MatchWildcards = true;
    EXPECT_THROW(Selection()->FindExecute(first), EWordError);
}

// The table answers: within a table, the first cell's start, the rows and
// columns, selecting whole rows.
TEST_F(InProcessWordTest, Tables)
{
    Doc->SetContent(u"ab"_s);
    Doc->InsertTable(1, 2, 3);   // six cells "\r\a" from 1
    const auto sel = Selection();
    Doc->Select(0, 0);
    EXPECT_EQ(sel->Information(wdWithInTable), 0);
    EXPECT_EQ(sel->FirstCellStart(), -1);
    Doc->Select(7, 7);   // fourth cell: row 2, column 1
    sel->TypeText(u"xy"_s);
    EXPECT_EQ(sel->Information(wdWithInTable), 1);
    EXPECT_EQ(sel->FirstCellStart(), 7);
    EXPECT_EQ(sel->Information(wdStartOfRangeRowNumber), 2);
    EXPECT_EQ(sel->Information(wdStartOfRangeColumnNumber), 1);
    EXPECT_EQ(sel->FirstTableColumnCount(), 3);
    sel->SelectRows();
    EXPECT_EQ(sel->Start(), 7);
    EXPECT_EQ(sel->End(), 15);
    EXPECT_EQ(Doc->Range(0, 20)->TableCount(), 1);
}

// Unlink leaves the result; Select on a field selects all of it.
TEST_F(InProcessWordTest, FieldsUnlinkAndSelect)
{
    Doc->SetContent(u"x{EQ y}z"_s);
    Doc->Story->Insert(7, u"r"_s, TInProcessCharFormat());   // a result "r"
    const TWordFieldPtr field = Doc->Range(0, 20)->Field(1);
    EXPECT_EQ(field->Code(), u"EQ y"_s);
    field->Select();
    EXPECT_EQ(Doc->SelectionStart(), 1);
    EXPECT_EQ(Doc->SelectionEnd(), 9);
    field->Unlink();
    EXPECT_EQ(Doc->Story->Text, u"xrz"_s);
}
