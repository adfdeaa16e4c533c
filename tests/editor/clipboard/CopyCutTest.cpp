// The editor's copy and cut commands: the text each copy command puts on
// the system clipboard, when the commands apply, the copy menu's items,
// Cut's new selection, and a clipboard that refuses the words.
#include <QMenu>

#include "tests/editor/clipboard/ClipboardFixture.h"

namespace {

TEST_F(EditorClipboardTest, EachCopyCommandPutsItsTextOnTheClipboard)
{
    AddSentence();
    struct TCase {
        const char* Action;
        QString Text;
    } cases[] = {
        // Characters and pinyin shown: the words as shown, a blank between
        // the words of a paragraph.
        {"actCopyWords", u"我们 是 学生。\n中文\n"_s},
        {"actCopyChin", u"我们 是 学生。\n中文\n"_s},
        {"pmiCopySimp", u"我们是学生。\n中文\n"_s},
        {"pmiCopyTrad", u"我們是學生。\n中文\n"_s},
        // The segmented kinds: the main text, a blank between every two
        // words; their script goes into the RTF.
        {"pmiCopySimpSeg", u"我们 是 学生。\n中文\n"_s},
        {"pmiCopyTradSeg", u"我们 是 学生。\n中文\n"_s},
        {"pmiCopyMandarin", u"wo3-men5 shi4 xue2-sheng5.\nzhong1-wen2\n"_s},
        {"pmiCopyCantonese", u"ngo5-mun4 si6 hok6-saang1.\nzung1-man4\n"_s},
    };
    for (const TCase& c : cases) {
        Select(0, 3);
        Board.Board.PlacedText.clear();
        Run(c.Action);
        EXPECT_EQ(Board.Board.PlacedText, c.Text) << c.Action;
        EXPECT_EQ(LastCopiedText, c.Text) << c.Action;
        EXPECT_FALSE(Board.Board.PlacedRtf.isEmpty()) << c.Action;
        // Every copy fills the internal clipboard too.
        EXPECT_EQ(GetClipboardDocument()->Words.Count(), 4) << c.Action;
    }
}

TEST_F(EditorClipboardTest, CopyFollowsTheLinesTheDocumentShows)
{
    AddSentence();
    struct TCase {
        qint8 Chars;
        quint8 Rom;
        bool AddSpaces;
        QString Text;
    } cases[] = {
        // One character line without added spaces: that script alone.
        {1, 0, false, u"我们是学生。\n中文\n"_s},
        {2, 0, false, u"我們是學生。\n中文\n"_s},
        {1, 0, true, u"我们 是 学生。\n中文\n"_s},
        // One romanization line: that reading alone, in its language.
        {0, rsPinyinDigits, false, u"wo3-men5 shi4 xue2-sheng5.\nzhong1-wen2\n"_s},
        {0, rsJyutping, false, u"ngo5-mun4 si6 hok6-saang1.\nzung1-man4\n"_s},
    };
    for (const TCase& c : cases) {
        Doc().OutputChars = c.Chars;
        Doc().OutputRom = c.Rom;
        Doc().SegmentChinOnlyText = c.AddSpaces;
        Select(0, 3);
        Run("actCopyWords");
        EXPECT_EQ(Board.Board.PlacedText, c.Text) << int(c.Chars) << "/" << int(c.Rom) << "/" << c.AddSpaces;
    }
}

TEST_F(EditorClipboardTest, NoBlankAtBreaksTabsAndWordsThatWantNone)
{
    AddSentence();
    Doc().Words[0]->SetNoSpaceAfter(true);   // 我们|是
    Doc().Words[1]->SetNewLine(true);        // 是 / 学生
    Doc().Words[3]->SetTabsBefore(1);
    Doc().Words[2]->SetEndParagraph(false);  // 学生。 and 中文 in one paragraph
    Select(0, 3);
    Run("actCopyWords");
    EXPECT_EQ(Board.Board.PlacedText, u"我们是\u000B学生。\t中文\n"_s);
}

TEST_F(EditorClipboardTest, CopyAndCutNeedWholeWordsSelected)
{
    struct TCase {
        int Words, First, Last;
        quint8 Mode;
        bool Enabled;
    } cases[] = {
        {0, 0, 0, 0, false}, {4, 1, 1, 0, true}, {4, 1, 2, 0, true},
        {4, 1, 1, 1, false}, {4, 1, 1, 2, false},
        // A caret mode counts only while one word is selected.
        {4, 1, 2, 1, true},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        AddPlainWords(c.Words);
        Select(c.First, c.Last, c.Mode);
        for (const char* name : {"actCopyWords", "actCopyChin", "actCutWords"})
            EXPECT_EQ(Enabled(name), c.Enabled) << name << " " << c.Words << " words " << c.First << ".." << c.Last
                                                << " mode " << int(c.Mode);
    }
    // A handler run directly copies nothing either.
    Select(1, 1, 2);
    Editor().actCopyChinese();
    Editor().actCutWordsExecute();
    EXPECT_EQ(Board.Board.Writes, 0);
    EXPECT_EQ(Doc().Words.Count(), 4);
}

TEST_F(EditorClipboardTest, TheCopyMenuShowsTheScriptsAndReadingsTheDocumentHas)
{
    AddSentence();
    QMenu* pmCopy = Editor().pmCopy;
    QMenu* other = pmCopy->findChild<QMenu*>(u"mnuCopyOther"_s);
    ASSERT_NE(other, nullptr);
    struct TCase {
        quint8 Main, Sub, Rom1, Rom2;
        bool Selection;
        // Simplified, traditional, Mandarin, Cantonese.
        bool Shown[4];
    } cases[] = {
        {1, 2, rsPinyinDigits, rsJyutping, true, {true, true, true, true}},
        {2, 0, rsJyutping, 0, true, {false, true, false, true}},
        {1, 0, rsPinyinMarks, 0, true, {true, false, true, false}},
        {1, 2, rsPinyinDigits, rsJyutping, false, {false, false, false, false}},
    };
    for (const TCase& c : cases) {
        Doc().SetChineseMain(c.Main);
        Doc().SetChineseSub(c.Sub);
        Doc().SetRomanization1(c.Rom1);
        Doc().SetRomanization2(c.Rom2);
        if (c.Selection)
            Select(0, 1);
        else
            Doc().SelectWord(-1, false);
        Q_EMIT pmCopy->aboutToShow();
        const QAction* items[] = {Action("pmiCopySimp"), Action("pmiCopyTrad"), Action("pmiCopyMandarin"),
                                  Action("pmiCopyCantonese")};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(items[i]->isVisible(), c.Shown[i]) << items[i]->objectName().toStdString() << " case " << int(c.Main)
                                                         << int(c.Sub) << int(c.Rom1) << int(c.Rom2) << c.Selection;
        EXPECT_EQ(Action("pmiCopySimpSeg")->isVisible(), c.Shown[0]);
        EXPECT_EQ(Action("pmiCopyTradSeg")->isVisible(), c.Shown[1]);
        EXPECT_EQ(other->menuAction()->isVisible(), c.Shown[0] || c.Shown[1]);
    }
    // An item whose reading the document lacks copies nothing, also when
    // its handler runs without the menu.
    Doc().SetRomanization2(0);
    Select(0, 1);
    Editor().pmiCopyCantoneseClick();
    EXPECT_EQ(Board.Board.Writes, 0);
}

TEST_F(EditorClipboardTest, CutLeavesTheCaretBeforeTheWordThatFollowed)
{
    struct TCase {
        int First, Last;
        QStringList Left;
        int Caret;   // the word the caret stands before; -1 no selection
    } cases[] = {
        {1, 2, {u"我们"_s, u"中文¶"_s}, 1},
        // The cut reached the end: the caret before the new last word,
        // which ends the document's paragraph.
        {2, 3, {u"我们"_s, u"是¶"_s}, 1},
        {0, 3, {}, -1},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        Doc().ClearRestorePoints(false);
        AddSentence();
        TBWWord* firstCut = Doc().Words[c.First];
        Select(c.First, c.Last);
        Run("actCutWords");
        EXPECT_EQ(MainTexts(), c.Left) << c.First << ".." << c.Last;
        EXPECT_EQ(Doc().HasSelection(), c.Caret >= 0);
        if (c.Caret >= 0) {
            EXPECT_EQ(Doc().GetSelFirstWord(), c.Caret);
            EXPECT_EQ(Doc().GetSelLastWord(), c.Caret);
            EXPECT_EQ(Doc().GetCaretMode(), 1);
        }
        // The words themselves went into the internal clipboard.
        ASSERT_EQ(GetClipboardDocument()->Words.Count(), c.Last - c.First + 1);
        EXPECT_EQ(GetClipboardDocument()->Words[0], firstCut);
        EXPECT_EQ(Board.Board.PlacedText, LastCopiedText);
        EXPECT_EQ(Snapshots(), 1);
        EXPECT_FALSE(Doc().Saved);
    }
}

TEST_F(EditorClipboardTest, ARefusedCopyIsToldAndCutsNothing)
{
    AddSentence();
    Doc().ClearRestorePoints(false);
    Board.Board.Fails = true;
    TScopedMessageBoxScript boxes({idOk, idOk});
    Select(1, 2);
    Run("actCutWords");
    Run("actCopyWords");
    EXPECT_EQ(Doc().Words.Count(), 4);
    EXPECT_EQ(Snapshots(), 0);
    EXPECT_TRUE(LastCopiedText.isEmpty());
    ASSERT_EQ(boxes.Script().Shown().size(), 2);
    EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains(u"Nothing was cut."_s));
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Cut"_s);
    EXPECT_FALSE(boxes.Script().Shown()[1].Text.contains(u"Nothing was cut."_s));
    EXPECT_EQ(boxes.Script().Shown()[1].Caption, u"Copy"_s);
    // The selection stays for another try.
    EXPECT_EQ(Doc().GetSelFirstWord(), 1);
    EXPECT_EQ(Doc().GetSelLastWord(), 2);
}

}  // namespace
