// The editor's paste commands: the placement by the caret and by the
// paste menu's items, the hand-over between the internal words and text
// from another program, format only, Clear clipboard, a paste of nothing,
// New Document from Clipboard, and the long import that can be cancelled.
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <utility>

#include "dictionary/dialogs/ProgressForm.h"
#include "document/clipboard/ClipboardImport.h"
#include "tests/editor/clipboard/ClipboardFixture.h"

namespace {

class EditorPasteTest : public EditorClipboardTest {
protected:
    // The sentence, with 是 copied into both clipboards; the history
    // starts afresh.
    void CopyShi()
    {
        AddSentence();
        Select(1, 1);
        Run("actCopyChin");
        Doc().ClearRestorePoints(false);
    }

    QList<int> Selection() { return {Doc().GetSelFirstWord(), Doc().GetSelLastWord()}; }

    void ShowActive()
    {
        Editor().show();
        Editor().activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&Editor()));
    }

    // The text of each paragraph, its words' texts run together (the
    // document's words after its last paragraph end as one more).
    QStringList ParagraphTexts()
    {
        QStringList texts;
        QString text;
        bool open = false;
        for (const TBWWord* word : Doc().Words) {
            text += word->Data.LeadingText + word->GetMainText() + word->Data.TrailingText;
            open = !word->Data.EndParagraph;
            if (!open)
                texts.append(std::exchange(text, QString()));
        }
        if (open)
            texts.append(text);
        return texts;
    }

    // Paste as the user presses it, in the page view brought up to date.
    void PressCtrlVInPageView()
    {
        Editor().RefreshViews(-1, false, false);
        Editor().lstPreview->setFocus();
        QTest::keyClick(Editor().lstPreview, Qt::Key_V, Qt::ControlModifier);
    }
};

TEST_F(EditorPasteTest, PasteGoesWhereTheCaretStands)
{
    struct TCase {
        const char* Action;
        int First, Last;
        quint8 Mode;
        QStringList Words;
        QList<int> Selected;   // the pasted words
    } cases[] = {
        // Paste: before the word the caret stands before, after the word
        // it stands after, over whole words.
        {"actPasteAuto", 0, 0, 1, {u"是"_s, u"我们"_s, u"是"_s, u"学生¶"_s, u"中文¶"_s}, {0, 0}},
        {"actPasteAuto", 0, 0, 2, {u"我们"_s, u"是"_s, u"是"_s, u"学生¶"_s, u"中文¶"_s}, {1, 1}},
        {"actPasteAuto", 0, 2, 0, {u"是¶"_s, u"中文¶"_s}, {0, 0}},
        // After the last word: appended into its paragraph.
        {"actPasteAuto", 3, 3, 2, {u"我们"_s, u"是"_s, u"学生¶"_s, u"中文"_s, u"是¶"_s}, {4, 4}},
        // The menu's placements, whatever the caret.
        {"actPasteWordsBefore", 2, 3, 0, {u"我们"_s, u"是"_s, u"是"_s, u"学生¶"_s, u"中文¶"_s}, {2, 2}},
        {"actPasteWordsAfter", 0, 1, 0, {u"我们"_s, u"是"_s, u"是"_s, u"学生¶"_s, u"中文¶"_s}, {2, 2}},
        {"actPasteWordsOver", 3, 3, 1, {u"我们"_s, u"是"_s, u"学生¶"_s, u"是¶"_s}, {3, 3}},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        CopyShi();
        Select(c.First, c.Last, c.Mode);
        Run(c.Action);
        const std::string label = std::string(c.Action) + " " + std::to_string(c.First) + ".." +
                                  std::to_string(c.Last) + " mode " + std::to_string(c.Mode);
        EXPECT_EQ(MainTexts(), c.Words) << label;
        EXPECT_EQ(Selection(), c.Selected) << label;
        EXPECT_EQ(Snapshots(), 1) << label;
        EXPECT_FALSE(Doc().Saved) << label;
    }
}

// Another program's text that begins with a line break, pasted with
// Ctrl+V in the page view: the break ends the paragraph before the pasted
// words, as a break in the middle of the text does, and the text is a
// paragraph of its own.
TEST_F(EditorPasteTest, ALeadingLineBreakStartsANewParagraph)
{
    struct TCase {
        int Word;
        quint8 Mode;
        QString Text;
        QStringList Words;
    } cases[] = {
        // After the last word of the first paragraph.
        {2, 2, u"\r\n中文"_s, {u"我们"_s, u"是"_s, u"学生¶"_s, u"中文¶"_s, u"中文¶"_s}},
        // Before the first word of the second paragraph.
        {3, 1, u"\n中文"_s, {u"我们"_s, u"是"_s, u"学生¶"_s, u"中文¶"_s, u"中文¶"_s}},
        // At the end of the document's last paragraph.
        {3, 2, u"\n学生"_s, {u"我们"_s, u"是"_s, u"学生¶"_s, u"中文¶"_s, u"学生¶"_s}},
        // In the middle of a paragraph.
        {0, 2, u"\n学生"_s, {u"我们¶"_s, u"学生¶"_s, u"是"_s, u"学生¶"_s, u"中文¶"_s}},
    };
    ShowActive();
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        AddSentence();
        OtherProgramCopies(c.Text);
        Select(c.Word, c.Word, c.Mode);
        PressCtrlVInPageView();
        EXPECT_EQ(MainTexts(), c.Words) << c.Word << " mode " << int(c.Mode);
    }
}

// Lines another program put on the platform's clipboard, pasted with
// Ctrl+V in the page view after the document's last word: each line that
// ends with a line feed is a paragraph of its own, whether the text has two
// lines or more (after a closing line end the caret's empty paragraph
// follows); a vertical tab is a line break inside its paragraph.
TEST_F(EditorPasteTest, EachPastedLineIsAParagraph)
{
    struct TCase {
        QString Text;
        QStringList Added;   // ↵ marks a line break
    } cases[] = {
        {u"中文\n我们是学生。"_s, {u"中文¶"_s, u"我们"_s, u"是"_s, u"学生¶"_s}},
        {u"中文\n我们是学生。\n"_s, {u"中文¶"_s, u"我们"_s, u"是"_s, u"学生¶"_s, u"¶"_s}},
        {u"中文\n学生\n我们"_s, {u"中文¶"_s, u"学生¶"_s, u"我们¶"_s}},
        {u"中文\v学生\n我们"_s, {u"中文↵"_s, u"学生¶"_s, u"我们¶"_s}},
        {u"中文\r\n学生\r\n"_s, {u"中文¶"_s, u"学生¶"_s, u"¶"_s}},
    };
    SetClipboardBackend(nullptr);
    ShowActive();
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        AddSentence();
        QGuiApplication::clipboard()->setText(c.Text);
        Select(3, 3, 2);
        PressCtrlVInPageView();
        QStringList added;
        for (const TBWWord* word : Doc().Words.Items().mid(4))
            added.append(word->GetMainText() + (word->Data.EndParagraph ? u"¶"_s : QString()) +
                         (word->Data.NewLine ? u"↵"_s : QString()));
        EXPECT_EQ(added, c.Added) << c.Text.toStdString();
    }
    QGuiApplication::clipboard()->clear();
}

// A line copied with its line end (a terminal's triple-click, an editor's
// whole line), pasted with Ctrl+V in the page view into 今天天气很好。, and
// once more after Right has put the caret behind it: the line end ends the
// pasted paragraph at the start, in the middle and at the end of the
// paragraph, and at the document's end the caret's empty paragraph keeps
// the next paste apart; a line without its end joins the paragraph at the
// caret. Each paragraph's text, "" for an empty one.
TEST_F(EditorPasteTest, AClosingLineEndEndsThePastedParagraph)
{
    struct TCase {
        QString Text;
        int Word;
        quint8 Mode;
        QStringList Once, Twice;
    };
    const QString line = u"第一课"_s;
    const QString sentence = u"今天天气很好。"_s;
    QList<TCase> cases;
    for (const QString& end : {u"\n"_s, u"\r\n"_s, u"\n\n"_s}) {
        cases += {
            {line + end, 0, 1, {line, sentence}, {line, line, sentence}},
            {line + end, 1, 1, {u"今天第一课"_s, u"天气很好。"_s}, {u"今天第一课"_s, line, u"天气很好。"_s}},
            {line + end, 2, 2, {sentence + line, QString()}, {sentence + line, line, QString()}},
        };
    }
    cases += {
        {line, 0, 1, {line + sentence}, {line + line + sentence}},
        {line, 1, 1, {u"今天第一课天气很好。"_s}, {u"今天第一课第一课天气很好。"_s}},
        {line, 2, 2, {sentence + line}, {sentence + line + line}},
    };
    SetClipboardBackend(nullptr);
    ShowActive();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text.toStdString() + " at word " + std::to_string(c.Word) + " mode " +
                     std::to_string(c.Mode));
        Doc().Words.Clear();
        AddWord(u"今天"_s, u"今天"_s, u"jin1 tian1"_s, u"gam1 tin1"_s);
        AddWord(u"天气"_s, u"天氣"_s, u"tian1 qi4"_s, u"tin1 hei3"_s);
        TBWWord* last = AddWord(u"很好"_s, u"很好"_s, u"hen3 hao3"_s, u"han2 hou2"_s);
        last->SetTrailingText(u"。"_s);
        last->SetEndParagraph(true);
        QGuiApplication::clipboard()->setText(c.Text);
        Select(c.Word, c.Word, c.Mode);
        PressCtrlVInPageView();
        EXPECT_EQ(ParagraphTexts(), c.Once);
        QTest::keyClick(Editor().lstPreview, Qt::Key_Right);
        PressCtrlVInPageView();
        EXPECT_EQ(ParagraphTexts(), c.Twice);
    }
    QGuiApplication::clipboard()->clear();
}

// Another program's text pasted with Ctrl+V where 一 changes its tone: the
// paste's undo snapshot holds the readings the page shows, so the layout
// after it leaves every word as recorded: the next snapshot writes only
// what the next edit changes, and its Undo reads only that back.
TEST_F(EditorPasteTest, APasteIsRecordedWithTheTonesThePageShows)
{
    AddSentence();
    Doc().SetYiBuAdjustments(1);
    OtherProgramCopies(u"我们一致。\n学生是我们一致\n中文"_s);
    ShowActive();
    Select(1, 1, 2);
    PressCtrlVInPageView();
    ASSERT_EQ(Snapshots(), 1);
    QStringList tones;
    for (const TBWWord* word : Doc().Words) {
        if (word->GetMainText() == u"一致"_s)
            tones.append(word->Data.MandarinReading);
        EXPECT_FALSE(word->Unrecorded) << word->GetMainText().toStdString() << " changed after the snapshot";
    }
    EXPECT_EQ(tones, (QStringList{u"yi2 zhi4"_s, u"yi2 zhi4"_s}));
    const QString recorded = Doc().RestorePoints.GetItem(0)->GetText();
    EXPECT_EQ(recorded.count(u"yi2 zhi4"_s), 2) << "the snapshot holds other tones than the page";
}

TEST_F(EditorPasteTest, OurOwnTextBringsBackTheWordsAnotherProgramsTextIsImported)
{
    AddSentence();
    TBWWord* word = Doc().Words[2];
    word->SetDefinition(1, u"pupil"_s);   // not the dictionary's
    word->SetLocked(true);
    word->SetBold(true);
    Select(2, 2);
    Run("actCopyWords");
    Select(0, 0, 1);
    Run("actPasteAuto");
    ASSERT_EQ(Doc().Words.Count(), 5);
    EXPECT_EQ(StoredFields(*Doc().Words[0]), StoredFields(*Doc().Words[3]));
    EXPECT_EQ(GetClipboardDocument()->Words.Count(), 1) << "the internal words stay for the next paste";

    // Another program's text: imported from the dictionary, and nothing of
    // it stays in the internal clipboard.
    OtherProgramCopies(u"我们是学生"_s);
    Select(0, 0, 1);
    Run("actPasteAuto");
    // One paragraph of text continues the paragraph it goes into.
    EXPECT_EQ(MainTexts().mid(0, 4), (QStringList{u"我们"_s, u"是"_s, u"学生"_s, u"学生¶"_s}));
    EXPECT_EQ(Doc().Words[2]->Data.Definitions[0], u"student"_s);
    EXPECT_EQ(GetClipboardDocument()->Words.Count(), 0);
    EXPECT_TRUE(LastCopiedText.isEmpty());
    EXPECT_FALSE(Enabled("actPasteFormat"));
    EXPECT_TRUE(Enabled("actPasteAuto")) << "the other program's text is still there";
    EXPECT_EQ(Snapshots(), 2);
}

TEST_F(EditorPasteTest, FormatOnlyGivesTheCopiedWordsFormat)
{
    AddSentence();
    EXPECT_FALSE(Enabled("actPasteFormat"));
    Doc().Words[0]->SetBold(true);
    Doc().Words[0]->SetFontSizeRatio(150);
    Select(0, 0);
    Run("actCopyWords");
    Doc().ClearRestorePoints(false);
    Select(2, 3);
    Run("actPasteFormat");
    EXPECT_EQ(MainTexts(), (QStringList{u"我们"_s, u"是"_s, u"学生¶"_s, u"中文¶"_s}));
    for (int i : {2, 3})
        EXPECT_TRUE(Doc().Words[i]->Data.Bold && Doc().Words[i]->Data.SizePercent == 150) << i;
    EXPECT_FALSE(Doc().Words[1]->Data.Bold);
    EXPECT_EQ(Snapshots(), 1);
}

TEST_F(EditorPasteTest, ThePasteMenuEnablesWhatThereIsToPaste)
{
    AddSentence();
    Select(0, 0);
    QMenu* pmPaste = Editor().pmPaste;
    Q_EMIT pmPaste->aboutToShow();
    EXPECT_FALSE(Action("pmiPasteSpecial")->isEnabled());
    EXPECT_FALSE(Action("actPasteFormat")->isEnabled());
    EXPECT_FALSE(Enabled("actPasteAuto"));
    EXPECT_TRUE(Action("pmiClearClipboard")->isEnabled());

    OtherProgramCopies(u"学生"_s);
    Q_EMIT pmPaste->aboutToShow();
    EXPECT_TRUE(Action("pmiPasteSpecial")->isEnabled());
    EXPECT_FALSE(Action("actPasteFormat")->isEnabled());

    Run("actCopyWords");
    Q_EMIT pmPaste->aboutToShow();
    EXPECT_TRUE(Action("actPasteFormat")->isEnabled());
    for (const char* name : {"actPasteAuto", "actPasteWordsBefore", "actPasteWordsAfter", "actPasteWordsOver"})
        EXPECT_TRUE(Enabled(name)) << name;
}

TEST_F(EditorPasteTest, ClearClipboardEmptiesBothClipboards)
{
    CopyShi();
    Run("pmiClearClipboard");
    EXPECT_TRUE(Board.Board.PlacedText.isEmpty());
    EXPECT_EQ(GetClipboardDocument()->Words.Count(), 0);
    EXPECT_TRUE(LastCopiedText.isEmpty());
    EXPECT_FALSE(Action("actPasteAuto")->isEnabled());
    EXPECT_FALSE(Action("actPasteFormat")->isEnabled());
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_EQ(Doc().Words.Count(), 4);
    // A copy makes Paste possible again at once.
    Select(0, 0);
    Run("actCopyWords");
    EXPECT_TRUE(Action("actPasteAuto")->isEnabled());
}

TEST_F(EditorPasteTest, APasteOfNothingStillEndsAsAPaste)
{
    AddSentence();
    Doc().ClearRestorePoints(false);
    Select(1, 1, 2);
    // Run directly: the command is disabled with nothing to paste.
    Editor().actPasteAutoExecute();
    EXPECT_EQ(Doc().Words.Count(), 4);
    EXPECT_EQ(Selection(), (QList<int>{1, 1}));
    EXPECT_EQ(Snapshots(), 1);
}

TEST_F(EditorPasteTest, NewDocumentFromClipboardPastesIntoTheNewDocumentOnly)
{
    AddSentence();
    Doc().SetSaved(false);
    OtherProgramCopies(u"中文学生"_s);
    {
        // Cancel at the save question: the document stays, nothing pasted.
        TScopedMessageBoxScript boxes({idCancel});
        Run("actFileNewPasteCheck");
        EXPECT_EQ(Doc().Words.Count(), 4);
    }
    TScopedMessageBoxScript boxes({idNo});
    Run("actFileNewPasteCheck");
    EXPECT_EQ(MainTexts(), (QStringList{u"中文"_s, u"学生¶"_s}));
    EXPECT_EQ(Snapshots(), 1);
}

// A text long enough for the progress window: many short paragraphs.
QString LongText()
{
    QString text;
    while (text.size() < LongClipboardText + 5000)
        text += u"我们是学生。\r\n"_s;
    return text;
}

TEST_F(EditorPasteTest, ALongImportCanBeCancelledAndLeavesTheDocumentAsItWas)
{
    CopyShi();
    OtherProgramCopies(LongText());
    const QStringList before = MainTexts();
    Select(0, 1);
    bool viewEnabledMeanwhile = true;
    // Cancel as soon as the progress window lets events run.
    QTimer::singleShot(0, &Editor(), [&] {
        viewEnabledMeanwhile = Editor().lstPreview->isEnabled();
        GetProgressForm()->btnCancel->click();
    });
    Run("actPasteAuto");
    EXPECT_EQ(MainTexts(), before);
    EXPECT_EQ(Selection(), (QList<int>{0, 1}));
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_EQ(StatusPanel(0).trimmed(), u"Paste cancelled."_s);
    EXPECT_FALSE(viewEnabledMeanwhile) << "the page view takes no input while the paste runs";
    EXPECT_TRUE(Editor().lstPreview->isEnabled());
    // Nothing half-imported is left to paste.
    EXPECT_EQ(GetClipboardDocument()->Words.Count(), 0);
    EXPECT_TRUE(LastCopiedText.isEmpty());
}

TEST_F(EditorPasteTest, ALongImportRunToItsEndPastesEveryParagraph)
{
    AddSentence();
    OtherProgramCopies(LongText());
    const int paragraphs = int(LongText().count(u'\n'));
    Select(3, 3, 2);
    Run("actPasteAuto");
    // The text's closing line end leaves an empty paragraph after it.
    ASSERT_EQ(Doc().Words.Count(), 4 + 3 * paragraphs + 1);
    EXPECT_EQ(MainTexts().mid(4, 4), (QStringList{u"我们"_s, u"是"_s, u"学生¶"_s, u"我们"_s}));
    EXPECT_EQ(Snapshots(), 1);
}

}  // namespace
