// The Word target's slots on the in-process Word.
#include <QGuiApplication>

#include "targets/AppInterface.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/targets/word/WordTargetFixture.h"

namespace {

const QString LaunchText =
    u"Microsoft Word is not currently running.\rWould you like to launch it?"_s;
const QString FailedText = u"Brushwell could not connect to Microsoft Word.\rPlease ensure that Microsoft Word is "
                           u"installed correctly on your computer"_s;

} // namespace

// Not running: no question without askUser; the question's answers; a
// Word that does not start. The cursor is restored on every path.
TEST_F(WordTargetTest, ConnectWhenWordIsNotRunning)
{
    Word->Running = false;
    EXPECT_FALSE(Target->ConnectTarget(false));
    for (int answer : {idNo, idCancel}) {
        TScopedMessageBoxScript boxes({answer});
        EXPECT_FALSE(Target->ConnectTarget(true));
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_EQ(boxes.Script().Shown()[0].Text, LaunchText);
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Launch Microsoft Word"_s);
        EXPECT_EQ(boxes.Script().Shown()[0].Flags & ~mbTopmost, 8195);
    }
    Word->StartsOnRunningOrNew = false;
    {
        TScopedMessageBoxScript boxes({idYes, idOk});
        EXPECT_FALSE(Target->ConnectTarget(true));
        ASSERT_EQ(boxes.Script().Shown().size(), 2);
        EXPECT_EQ(boxes.Script().Shown()[1].Text, FailedText);
        EXPECT_EQ(boxes.Script().Shown()[1].Caption, u"Connection Failed"_s);
        EXPECT_EQ(boxes.Script().Shown()[1].Flags & ~mbTopmost, 8208);
    }
    Word->StartsOnRunningOrNew = true;
    {
        TScopedMessageBoxScript boxes({idYes});
        EXPECT_TRUE(Target->ConnectTarget(true));
    }
    EXPECT_EQ(Word->ConnectKinds, (QList<int>{0, 0, 0, 0, 1, 0, 1}));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Running without a document: one is added; the options step may fail;
// Word is made visible. An error that escapes leaves no hour-glass.
TEST_F(WordTargetTest, ConnectAddsADocumentAndSetsWordUp)
{
    Word->Documents.clear();
    Word->OptionsRaise = true;
    EXPECT_TRUE(Target->ConnectTarget(false));
    EXPECT_EQ(Word->DocumentCount(), 1);
    EXPECT_TRUE(Word->Visible);
    EXPECT_TRUE(Word->SmartCutPaste);   // refused, and ignored
    Word->OptionsRaise = false;
    EXPECT_TRUE(Target->ConnectTarget(false));
    EXPECT_FALSE(Word->SmartCutPaste);
    EXPECT_EQ(Word->DocumentCount(), 1);

    Word->VersionRaises = true;
    EXPECT_THROW(Target->ConnectTarget(false), EWordError);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

// Word 8 is warned of once per run; 16 and an unreadable version not at all.
TEST_F(WordTargetTest, OlderVersionWarningOncePerRun)
{
    for (const QString& version : {u"16.0"_s, u"n/a"_s}) {
        Word->VersionText = version;
        EXPECT_TRUE(Target->ConnectTarget(false));   // no box: any would fail the test
    }
    Word->VersionText = u"8.0"_s;
    {
        TScopedMessageBoxScript boxes({idOk});
        EXPECT_TRUE(Target->ConnectTarget(false));
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Microsoft Word"_s);
        EXPECT_EQ(boxes.Script().Shown()[0].Flags & ~mbTopmost, 8240);
    }
    EXPECT_TRUE(Target->ConnectTarget(false));
    EXPECT_TRUE(OldWordWarningShown);
}

// A Word the user closed is attached again at the next connection.
TEST_F(WordTargetTest, QuitDisconnects)
{
    EXPECT_TRUE(Target->ConnectTarget(false));
    Word->Quit();
    EXPECT_FALSE(Word->Connected);
    Word->Running = true;
    EXPECT_TRUE(Target->ConnectTarget(false));
    EXPECT_TRUE(Word->Connected);
}

// Asking Word: closing characters never get a space; opening characters,
// the start of the document and the start of a table cell give none;
// after letters, a Chinese character or an annotated word one goes first.
TEST_F(WordTargetTest, NeedsSpaceBeforeAsksWord)
{
    struct TCase {
        QString Before;
        QChar First;
        bool Space;
    };
    GetOptions()->SetSpeedUpMSWord(false);
    const TCase cases[] = {
        {u"abc"_s, u'，', false}, {u"abc"_s, u'中', true},  {u"abc"_s, QChar(), true},
        {u"abc("_s, u'中', false}, {u""_s, u'中', false},   {u"abc "_s, u'中', false},
        {u"a\n"_s, u'中', false},  {u"{EQ \\o(中,\\s\\up 19(zhōng))}"_s, QChar(), true},
    };
    for (const TCase& c : cases) {
        Doc->SetContent(c.Before);
        EXPECT_EQ(Target->NeedsSpaceBefore(c.First), c.Space) << c.Before.toStdString();
    }
    Doc->SetContent(u"abc"_s);
    Doc->InsertTable(3, 1, 2);
    Doc->Select(5, 5);   // the second cell's start, after the first cell's end mark
    EXPECT_FALSE(Target->NeedsSpaceBefore(u'中'));
    Word->Selection()->TypeText(u"x"_s);
    EXPECT_TRUE(Target->NeedsSpaceBefore(u'中'));
}

// With SpeedUpMSWord the last inserted character answers, not Word; a
// move forgets it.
TEST_F(WordTargetTest, SpeedUpRemembersTheLastInsertion)
{
    GetOptions()->SetSpeedUpMSWord(true);
    Doc->SetContent(u"{EQ \\o(中,\\s\\up 19(zhōng))}"_s);
    Target->InsertText(u"abc"_s, CharsFont);
    Doc->Select(0, 0);   // Word would say no space at the start
    EXPECT_TRUE(Target->NeedsSpaceBefore(u'中'));
    EXPECT_FALSE(Target->NeedsSpaceBefore(u'，'));
    Target->GotoNextWord();
    EXPECT_FALSE(Target->NeedsSpaceBefore(QChar()));
    Target->InsertText(u"（"_s, CharsFont);
    EXPECT_FALSE(Target->NeedsSpaceBefore(u'中'));
}

// The buffer arrives as Word's RTF (no raise, RTF only on the clipboard),
// the clipboard is cleared after the paste, the cursor ends after it, and
// a selection is replaced.
TEST_F(WordTargetTest, CommitPastesOverTheSelection)
{
    Doc->SetContent(u"abcdef"_s);
    Doc->Select(2, 4);
    TBWFont raised = CharsFont;
    raised.VerticalOffset = 3;
    Target->InsertText(u"中"_s, raised);
    EXPECT_EQ(Doc->Dump(), u"ab中ef"_s);
    EXPECT_EQ(Doc->Story->Formats[2].Raise, 0);
    EXPECT_EQ(Doc->Story->Formats[2].Font.Name, u"SimSun"_s);
    EXPECT_EQ(Doc->SelectionStart(), 3);
    EXPECT_EQ(Doc->SelectionEnd(), 3);
    EXPECT_TRUE(Board.Board.PlacedRtf.isEmpty());
    EXPECT_GE(Board.Board.Clears, 1);
    EXPECT_EQ(Target->LastInsertedChar, u'中');
    EXPECT_TRUE(Target->Builder.RtfBody.isEmpty());
    EXPECT_TRUE(Sleeps.isEmpty());
}

// The clipboard refusing: two refusals are waited out (200, then 400 ms);
// three make the commit fail with the clipboard cleared and the document
// unchanged.
TEST_F(WordTargetTest, CommitRetriesTheClipboard)
{
    Doc->SetContent(u"ab"_s);
    Board.Board.FailingWrites = 2;
    Target->InsertText(u"x"_s, CharsFont);
    EXPECT_EQ(Doc->Dump(), u"abx"_s);
    EXPECT_EQ(Sleeps, (QList<int>{200, 400}));

    Sleeps.clear();
    Board.Board.Clears = 0;
    Board.Board.FailingWrites = 3;
    Target->Builder.ResetBuffer();
    Target->AppendRun(u"y"_s, CharsFont);
    EXPECT_FALSE(Target->CommitBuffer());
    EXPECT_EQ(Doc->Dump(), u"abx"_s);
    EXPECT_EQ(Sleeps, (QList<int>{200, 400}));
    EXPECT_EQ(Board.Board.Clears, 1);
    EXPECT_TRUE(Target->LastInsertedChar.isNull());
}

// A paste that raises is tried once more after 200 ms; when that raises
// too, the plain text goes in.
TEST_F(WordTargetTest, CommitFallsBackFromThePaste)
{
    Word->Shared->PasteFailures = 1;
    Target->InsertText(u"ab"_s, CharsFont);
    EXPECT_EQ(Doc->Dump(), u"ab"_s);
    EXPECT_EQ(Doc->Story->Formats[0].Font.Name, u"SimSun"_s);
    EXPECT_EQ(Sleeps, QList<int>{200});

    Word->Shared->PasteFailures = 2;
    Target->InsertText(u"cd"_s, CharsFont);
    EXPECT_EQ(Doc->Dump(), u"abcd"_s);
    EXPECT_EQ(Doc->SelectionStart(), 4);
    EXPECT_EQ(Target->LastInsertedChar, u'd');
}

// Tone digits of a reading: raised and coloured at a syllable's end, left
// alone inside a word.
TEST_F(WordTargetTest, ToneDigits)
{
    TBWFont font = ReadingFont;
    font.Color = 0;
    font.ToneColor = 0x0000FF;
    font.ToneNumsRaised = true;
    Target->InsertReading(u"ma1 ma a1b"_s, font, false);
    const QString& text = Doc->Story->Text;
    ASSERT_EQ(text, u"ma1 ma a1b"_s);
    EXPECT_TRUE(Doc->Story->Formats[2].Font.Superscript);
    EXPECT_EQ(Doc->Story->Formats[2].Font.Color, 0x0000FFu);
    EXPECT_FALSE(Doc->Story->Formats[8].Font.Superscript);
    EXPECT_EQ(Doc->Story->Formats[8].Font.Color, 0u);
}

// An annotated word read back from its field: texts, raises, fonts and
// the tone flags; the code is hidden again and the field selected.
TEST_F(WordTargetTest, ReadAnnotationFieldWithFonts)
{
    ReadingFont.ToneColor = 0x00FF00;
    ReadingFont.ToneNumsRaised = true;
    ReadingFont.VerticalOffset = 2;
    DefinitionFont.VerticalOffset = 1;
    CharsFont.Style = fsBold;
    InsertWord(u"中国"_s, u"zhong1guo2"_s, u"China"_s);
    const TWordFieldPtr field = Doc->Range(0, 1000)->Field(1);
    TWordInfo info;
    EXPECT_EQ(Target->ReadAnnotationField(field.get(), info, 1, 3, 5, true), 0);
    EXPECT_EQ(info.Items[0].Text, u"中国"_s);
    EXPECT_EQ(info.Items[2].Text, u"zhong1guo2"_s);
    EXPECT_EQ(info.Items[4].Text, u"China"_s);
    EXPECT_EQ(info.Items[2].Spare, 21);   // 20 - 1 + 2
    EXPECT_EQ(info.Items[0].Font, ([&] {
                  TBWFont f = Font(u"SimSun"_s, 20);
                  f.Style = fsBold;
                  return f;
              }()));
    EXPECT_EQ(info.Items[2].Font.Name, u"Arial"_s);
    EXPECT_EQ(info.Items[2].Font.Color, 0x0000FFu);
    EXPECT_EQ(info.Items[2].Font.ToneColor, 0x00FF00u);
    EXPECT_TRUE(info.Items[2].Font.ToneNumsColoured);
    EXPECT_TRUE(info.Items[2].Font.ToneNumsRaised);
    EXPECT_EQ(info.Items[2].Font.VerticalOffset, 2);
    EXPECT_EQ(info.Items[4].Font.VerticalOffset, 1);
    EXPECT_EQ(info.Items[4].Font.Size, 8);
    EXPECT_EQ(Doc->Range(0, 1000)->Text(), u"\u0015"_s);
    EXPECT_EQ(Doc->SelectionStart(), 0);
    EXPECT_EQ(Doc->SelectionEnd(), Doc->Story->Length());

    // A slot below 1 is not wanted; another program's field is no word.
    EXPECT_EQ(Target->ReadAnnotationField(field.get(), info, 0, 1, 0, false), 0);
    EXPECT_EQ(info.Items[0].Text, u"zhong1guo2"_s);
    EXPECT_EQ(info.Items[2].Text, u""_s);
    Doc->SetContent(u"{PAGE}"_s);
    EXPECT_EQ(Target->ReadAnnotationField(Doc->Range(0, 9)->Field(1).get(), info, 1, 3, 5, true), 255);
    EXPECT_TRUE(info.Items[0].Text.isEmpty());
}

// Moving between annotated words selects each field; the current word is
// read with characters, reading and definition in records 0, 1 and 2.
TEST_F(WordTargetTest, NavigationAndTheCurrentWord)
{
    Doc->SetContent(u"x {EQ \\o(中国,\\s\\up 19(zhōngguó),\\s\\up 29(China))} y {EQ \\o(人,\\s\\up 19(rén))}"_s);
    Doc->Select(0, 0);
    TWordInfo info;
    EXPECT_FALSE(Target->GetCurrentWord(info));
    Target->GotoNextWord();
    ASSERT_TRUE(Target->GetCurrentWord(info));
    EXPECT_EQ(info.Items[0].Text, u"中国"_s);
    EXPECT_EQ(info.Items[1].Text, u"zhōngguó"_s);
    EXPECT_EQ(info.Items[2].Text, u"China"_s);
    Target->GotoNextWord();
    ASSERT_TRUE(Target->GetCurrentWord(info));
    EXPECT_EQ(info.Items[0].Text, u"人"_s);
    const int last = Doc->SelectionStart();
    Target->GotoNextWord();   // none left: the selection stays
    EXPECT_EQ(Doc->SelectionStart(), last);
    Target->GotoPreviousWord();
    ASSERT_TRUE(Target->GetCurrentWord(info));
    EXPECT_EQ(info.Items[0].Text, u"中国"_s);
}

// Delete takes the selection, or one character back; collapse goes to
// either end; a paragraph break leaves the cursor after it.
TEST_F(WordTargetTest, EditingAtTheCursor)
{
    Doc->SetContent(u"abcdef"_s);
    Doc->Select(2, 4);
    Target->DeleteSelection();
    EXPECT_EQ(Doc->Dump(), u"abef"_s);
    Target->DeleteSelection();
    EXPECT_EQ(Doc->Dump(), u"aef"_s);
    Doc->Select(1, 3);
    Target->CollapseSelection(false);
    EXPECT_EQ(Doc->SelectionEnd(), 1);
    Doc->Select(1, 3);
    Target->CollapseSelection(true);
    EXPECT_EQ(Doc->SelectionStart(), 3);
    Target->InsertText(u"g"_s, CharsFont);
    Target->BreakParagraph();
    EXPECT_EQ(Doc->Dump(), u"aefg\n"_s);
    EXPECT_EQ(Doc->SelectionStart(), 5);
    EXPECT_TRUE(Target->LastInsertedChar.isNull());
}

// The names in order and the active one's index.
TEST_F(WordTargetTest, ListDocuments)
{
    const auto second = Word->NewDocument(u"Second"_s);
    Word->NewDocument(u"Third"_s);
    second->Activate();
    QStringList names{u"left over"_s};
    EXPECT_EQ(Target->ListDocuments(names), 1);
    EXPECT_EQ(names, (QStringList{u"Doc1"_s, u"Second"_s, u"Third"_s}));
}

// Pixels become points, vertical ones by the vertical resolution, truncated.
TEST_F(WordTargetTest, WindowPlacementInPoints)
{
    Word->DpiY = 120;
    Target->SetWindowBounds(100, 50, 333, 250, false);
    EXPECT_EQ(Word->WindowState, 0);
    EXPECT_EQ(Word->Left, 75);
    EXPECT_EQ(Word->Top, 30);
    EXPECT_EQ(Word->Width, 249);
    EXPECT_EQ(Word->Height, 150);
    EXPECT_EQ(Word->Activations, 0);
    Target->SetWindowBounds(0, 0, 10, 10, true);
    EXPECT_EQ(Word->Activations, 1);
}

TEST_F(WordTargetTest, ScreenUpdatingAndLineBreakRules)
{
    Target->SetScreenUpdating(false);
    EXPECT_FALSE(Word->ScreenUpdatingOn);
    Word->ScreenUpdatingOn = true;
    EXPECT_TRUE(Target->GetScreenUpdating());
    Word->ScreenUpdatingRaises = true;
    EXPECT_FALSE(Target->GetScreenUpdating());
    Target->SetScreenUpdating(false);   // ignored

    Target->ApplyLineBreakRules();
    EXPECT_TRUE(Doc->KerningByAlgorithm);
    EXPECT_EQ(Doc->JustificationMode, 1);
    EXPECT_EQ(Doc->FarEastLineBreakLevel, 0);
    EXPECT_EQ(Doc->NoLineBreakBefore.size(), 46);
    EXPECT_EQ(Doc->NoLineBreakAfter.size(), 21);
    EXPECT_EQ(Doc->FarEastLineBreakLanguage, 2052);
}

// The picked fonts of the selected word; a part whose size is 0 or above
// 1638 points keeps the font passed in; the style name is dropped.
TEST_F(WordTargetTest, PickFormat)
{
    GetOptions()->SetStyleName(u"Mine"_s);
    TBWFont chinese, roman, definition;
    EXPECT_FALSE(Target->PickFormat(chinese, roman, definition));
    InsertWord(u"中"_s, u"zhōng"_s, u"middle"_s);
    Word->Selection()->WholeStory();
    ASSERT_TRUE(Target->PickFormat(chinese, roman, definition));
    EXPECT_EQ(chinese.Name, u"SimSun"_s);
    EXPECT_EQ(roman.Name, u"Arial"_s);
    EXPECT_EQ(definition.Name, u"Times New Roman"_s);
    EXPECT_TRUE(GetOptions()->StyleName.isEmpty());

    for (float size : {0.0f, 1639.0f}) {
        TWordRangeFont odd{u"Odd"_s, size, 0};
        Doc->SetContent(u"{EQ \\o(中,\\s\\up 19(zhōng))}"_s, odd);
        Word->Selection()->WholeStory();
        TBWFont kept = Font(u"Kept"_s, 12);
        EXPECT_TRUE(Target->PickFormat(kept, roman, definition));
        EXPECT_EQ(kept.Name, u"Kept"_s) << size;
    }
}

// Four annotated words are too few to tell: segmented, no script, false;
// plain text under 20 characters tells nothing; an unknown document
// neither.
TEST_F(WordTargetTest, DetectDocumentFormatNeedsEnoughText)
{
    TBWDocFormat format;
    Doc->SetContent(u"{EQ \\o(中,\\s\\up 19(zhōng))} {EQ \\o(中,\\s\\up 19(zhōng))} "
                    u"{EQ \\o(中,\\s\\up 19(zhōng))} {EQ \\o(中,\\s\\up 19(zhōng))}"_s);
    EXPECT_FALSE(Target->DetectDocumentFormat(format, u"Doc1"_s, true));
    EXPECT_EQ(format.Segmented, 1);
    EXPECT_EQ(format.Script, 0);
    Doc->SetContent(u"This has nineteen c"_s);
    EXPECT_FALSE(Target->DetectDocumentFormat(format, u"Doc1"_s, true));
    EXPECT_FALSE(Target->DetectDocumentFormat(format, u"Missing"_s, true));
}

// On Linux: Word cannot be connected. Without asking, quietly false;
// asked, Yes leads to the failure box; No and Cancel give false.
TEST(WordProductionBinding, CannotConnect)
{
    SetWordAppFactory({});
    SetTargetAppFactory({});
    const std::unique_ptr<TTargetApp> target = CreateTargetApp(tkMSWord);
    ASSERT_NE(dynamic_cast<TWord2000App*>(target.get()), nullptr);
    EXPECT_EQ(target->TargetKind(), tkMSWord);
    EXPECT_TRUE(target->Builder.Policy.WordForms);
    EXPECT_FALSE(target->ConnectTarget(false));
    for (int answer : {idNo, idCancel}) {
        TScopedMessageBoxScript boxes({answer});
        EXPECT_FALSE(target->ConnectTarget(true));
        EXPECT_EQ(boxes.Script().Shown().size(), 1);
    }
    TScopedMessageBoxScript boxes({idYes, idOk});
    EXPECT_FALSE(target->ConnectTarget(true));
    ASSERT_EQ(boxes.Script().Shown().size(), 2);
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Launch Microsoft Word"_s);
    EXPECT_EQ(boxes.Script().Shown()[1].Caption, u"Connection Failed"_s);
    EXPECT_EQ(boxes.Script().Shown()[1].Text, FailedText);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}
