// Copy, cut and paste through the internal clipboard document.
#include <QClipboard>
#include <QGuiApplication>

#include "document/clipboard/WordDividedText.h"
#include "tests/document/clipboard/ClipboardFixture.h"

namespace {

// The stored fields a paste must carry over unchanged.
QString Fields(const TBWWord& w)
{
    const TBWWordData& d = w.Data;
    return QStringList{d.LeadingText, d.Simplified, d.Traditional, d.TrailingText, d.MandarinReading,
                       d.Definitions[0], QString::number(d.Bold), QString::number(d.Italic),
                       QString::number(d.SizePercent), QString::number(d.ParStyle), QString::number(d.EndParagraph),
                       w.Range->BookmarkName}
        .join(u'|');
}

TEST_F(ClipboardTest, CopyThenPasteGivesTheSameWordsWhileTheClipboardHoldsTheirText)
{
    // A word no segmentation would make: a paste that imported the text
    // again would divide it.
    TBWWord* joined = AddAnnotated(u"中文学生"_s, u"zhong1 wen2 xue2 sheng5"_s, u"student of Chinese"_s);
    joined->SetBold(true);
    joined->SetFontSizeRatio(150);
    joined->Range.Edit().BookmarkName = u"b1"_s;
    TBWWord* second = AddAnnotated(u"是"_s, u"shi4"_s, u"is"_s);
    second->SetEndParagraph(true);
    second->SetItalic(true);

    struct TCase {
        QString Copied, OnClipboard;
    };
    // Linux clipboards may give LF back for CR LF.
    const TCase cases[] = {{u"中文学生 是"_s, u"中文学生 是"_s}, {u"中文学生\r\n是"_s, u"中文学生\n是"_s}};
    for (const TCase& c : cases) {
        while (Doc().Words.Count() > 2)
            Doc().Words.Delete(2);
        ASSERT_TRUE(Doc().CopyWords(0, 1));
        LastCopiedText = c.Copied;
        SetSystemText(c.OnClipboard);
        ASSERT_TRUE(Doc().PasteFromClipboard(Doc().Words.Count(), poAutomatic, false));
        ASSERT_EQ(Doc().Words.Count(), 4) << c.OnClipboard.toStdString();
        for (int i = 0; i < 2; ++i) {
            const TBWWord* pasted = Doc().Words[2 + i];
            EXPECT_EQ(Fields(*pasted), Fields(*Doc().Words[i]));
            EXPECT_NE(pasted, Internal().Words[i]) << "a paste inserts copies";
            EXPECT_EQ(pasted->Owner, &Doc().Words);
        }
        EXPECT_EQ(Internal().Words.Count(), 2) << "an internal paste leaves the clipboard's words";
        EXPECT_EQ(LastCopiedText, c.Copied);
    }
}

TEST_F(ClipboardTest, TextFromElsewhereIsImportedAndTheClipboardDocumentEmptiedAfterwards)
{
    AddAnnotated(u"中文学生"_s, u"zhong1 wen2 xue2 sheng5"_s, u"x"_s);
    Doc().CopyWords(0, 0);
    LastCopiedText = u"中文学生"_s;
    SetSystemText(u"我们是学生"_s);   // another program copied since
    Doc().Words.Clear();
    ASSERT_TRUE(Doc().PasteFromClipboard(0, poAutomatic, false));
    EXPECT_EQ(Render(Doc()), u"[我们] [是] [学生]"_s) << "one paragraph pastes into the caret's paragraph";
    EXPECT_EQ(Doc().Words[0]->Data.MandarinReading, u"wo3 men5"_s);
    EXPECT_EQ(Doc().Words[2]->GetDefinition(1), u"student"_s);
    EXPECT_EQ(Doc().Words[0]->Owner, &Doc().Words);
    EXPECT_EQ(Internal().Words.Count(), 0);
    EXPECT_TRUE(LastCopiedText.isEmpty());
    EXPECT_TRUE(Doc().LayoutDirty);
}

TEST_F(ClipboardTest, NothingToPasteLeavesEverythingAsItWas)
{
    AddPlainWords(2);
    Doc().CopyWords(1, 1);
    LastCopiedText = u"w1"_s;
    Doc().SelFirstWord = Doc().SelLastWord = 0;
    ClearMarks();
    struct TCase {
        QString System;
        quint8 Option;
    };
    // An empty or blank system clipboard has nothing to import.
    const TCase cases[] = {{u""_s, poAutomatic}, {u" \r\n"_s, poPlainAuto}, {u""_s, poPlainSegmented}};
    for (const TCase& c : cases) {
        SetSystemText(c.System);
        EXPECT_FALSE(Doc().PasteFromClipboard(0, c.Option, false));
        EXPECT_FALSE(Doc().PasteOver(c.Option, false)) << "the selection is not deleted";
        EXPECT_FALSE(Doc().PasteAfter(c.Option, false));
        EXPECT_EQ(Render(Doc()), u"[w0] [w1]"_s);
        EXPECT_EQ(Internal().Words.Count(), 1);
        EXPECT_EQ(LastCopiedText, u"w1"_s);
        EXPECT_FALSE(Doc().LayoutDirty);
    }
    // An ideographic space is text, not a blank.
    SetSystemText(u"\u3000"_s);
    EXPECT_TRUE(Doc().PasteFromClipboard(0, poAutomatic, false));
    EXPECT_EQ(Doc().Words.Count(), 3);
    // The internal clipboard alone, when it is empty.
    Internal().Words.Clear();
    EXPECT_FALSE(Doc().PasteBefore(poInternal, false));
    EXPECT_EQ(Doc().Words.Count(), 3);
}

TEST_F(ClipboardTest, EachPasteOptionChoosesItsSource)
{
    AddAnnotated(u"银行"_s, u"yin2 hang2"_s, u"bank"_s);
    Doc().CopyWords(0, 0);
    LastCopiedText = u"银行"_s;
    struct TCase {
        quint8 Option;
        QString System;
        QString Words;
    };
    const TCase cases[] = {
        {poInternal, u"我们是学生"_s, u"[银行]"_s},           // the internal words whatever the clipboard holds
        {poAutomatic, u"银行"_s, u"[银行]"_s},
        {poAutomatic, u"我们 是学生"_s, u"[我们] [是学生]"_s},   // divided by its blank: kept
        {poPlainAuto, u"银行"_s, u"[银行]"_s},                   // imported, though the internal text matches
        {poPlainAuto, u"我们是学生"_s, u"[我们] [是] [学生]"_s},
        {poPlainSegmented, u"我们 是学生"_s, u"[我们] [是学生]"_s},
        {poPlainUnsegmented, u"我们 是学生"_s, u"[我们] [是] [学生]"_s},
        {poPlainIgnoreSegments, u"我 们是学 生"_s, u"[我们] [是] [学生]"_s},
    };
    for (const TCase& c : cases) {
        Doc().CopyWords(0, 0);
        LastCopiedText = u"银行"_s;
        while (Doc().Words.Count() > 1)
            Doc().Words.Delete(1);
        SetSystemText(c.System);
        ASSERT_TRUE(Doc().PasteFromClipboard(1, c.Option, false)) << int(c.Option);
        QString pasted = Render(Doc()).mid(Render(Doc()).indexOf(u' ') + 1);
        EXPECT_EQ(pasted, c.Words) << "option " << int(c.Option) << " " << c.System.toStdString();
    }
}

TEST_F(ClipboardTest, PastedTextTakesTheScriptItIsWrittenIn)
{
    struct TCase {
        QString System;
        quint8 MainScript;
        QString Simplified, Traditional;
    };
    const TCase cases[] = {
        // Traditional-only characters dominate: the words keep them as
        // their main text, and gain the simplified forms.
        {u"銀行"_s, 2, u"银行"_s, u"銀行"_s},
        // One traditional-only character in a simplified text is converted.
        {u"我们銀行我们"_s, 1, u"我们银行我们"_s, u"我們銀行我們"_s},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        SetSystemText(c.System);
        ASSERT_TRUE(Doc().PasteFromClipboard(0, poPlainUnsegmented, false));
        QString simplified, traditional;
        for (const TBWWord* w : Doc().Words) {
            simplified += w->Data.Simplified;
            traditional += w->Data.Traditional;
        }
        EXPECT_EQ(Internal().ChineseMain, c.MainScript) << c.System.toStdString();
        EXPECT_EQ(simplified, c.Simplified) << c.System.toStdString();
        EXPECT_EQ(traditional, c.Traditional) << c.System.toStdString();
    }
}

TEST_F(ClipboardTest, PasteBeforeAndAfterSelectThePastedWords)
{
    struct TCase {
        const char* Paste;   // "before" or "after"
        int SelFirst, SelLast;
        QString Words;
        int NewFirst, NewLast;
    };
    const TCase cases[] = {
        {"before", 1, 2, u"[w0] [c0] [c1] [w1] [w2]¶"_s, 1, 2},
        {"after", 0, 1, u"[w0] [w1] [c0] [c1] [w2]¶"_s, 2, 3},
        // After the last word: its paragraph end moves to nothing, the
        // paste runs on in its paragraph.
        {"after", 2, 2, u"[w0] [w1] [w2] [c0] [c1]"_s, 3, 4},
        // Without a valid selection the paste is appended.
        {"before", 9, 9, u"[w0] [w1] [w2]¶ [c0] [c1]"_s, 3, 4},
    };
    for (const TCase& c : cases) {
        Doc().Words.Clear();
        AddPlainWords(2);
        Doc().CopyWords(0, 1);
        Internal().Words[0]->SetSimplified(u"c0"_s);
        Internal().Words[1]->SetSimplified(u"c1"_s);
        Doc().Words.Clear();
        AddPlainWords(3, {2});
        Doc().SelFirstWord = c.SelFirst;
        Doc().SelLastWord = c.SelLast;
        const bool after = QByteArray(c.Paste) == "after";
        ASSERT_TRUE(after ? Doc().PasteAfter(poInternal, false) : Doc().PasteBefore(poInternal, false));
        EXPECT_EQ(Render(Doc()), c.Words) << c.Paste << " " << c.SelFirst;
        EXPECT_EQ(Doc().GetSelFirstWord(), c.NewFirst) << c.Paste << " " << c.SelFirst;
        EXPECT_EQ(Doc().GetSelLastWord(), c.NewLast) << c.Paste << " " << c.SelFirst;
    }
}

TEST_F(ClipboardTest, AnImportedPasteSelectsAllItsWords)
{
    // The clipboard document is empty again after an import; the selection
    // counts the words that were added.
    SetSystemText(u"我们是学生"_s);
    ASSERT_TRUE(Doc().PasteBefore(poAutomatic, false));
    EXPECT_EQ(Doc().GetSelFirstWord(), 0);
    EXPECT_EQ(Doc().GetSelLastWord(), 2);
    SetSystemText(u"中文"_s);
    Doc().SelFirstWord = Doc().SelLastWord = 2;
    ASSERT_TRUE(Doc().PasteAfter(poAutomatic, false));
    EXPECT_EQ(Render(Doc()), u"[我们] [是] [学生] [中文]"_s);
    EXPECT_EQ(Doc().GetSelFirstWord(), 3);
    EXPECT_EQ(Doc().GetSelLastWord(), 3);
}

// Another program's text closed by a line end ends its paragraph wherever
// it goes; at the document's end an empty paragraph follows it, which the
// next paste goes before. Without the line end it runs on in the paragraph.
TEST_F(ClipboardTest, AClosingLineEndEndsThePastedParagraph)
{
    struct TCase {
        const char* Paste;   // "before", "after" or "over"
        int Selected;        // -1: no selection
        QString Text;
        QString Words;
        int NewFirst, NewLast;
    };
    const TCase cases[] = {
        {"before", 0, u"中文\n"_s, u"[中文]¶ [w0] [w1] [w2]¶"_s, 0, 0},
        {"before", 1, u"中文\r\n"_s, u"[w0] [中文]¶ [w1] [w2]¶"_s, 1, 1},
        {"after", 2, u"中文\n"_s, u"[w0] [w1] [w2] [中文]¶ []¶"_s, 3, 3},
        {"after", 2, u"中文\n\n"_s, u"[w0] [w1] [w2] [中文]¶ []¶"_s, 3, 3},
        {"over", 2, u"中文\n "_s, u"[w0] [w1] [中文]¶ []¶"_s, 2, 2},
        {"before", -1, u"中文\r\n"_s, u"[w0] [w1] [w2]¶ [中文]¶ []¶"_s, 3, 3},
        {"before", 1, u"中文"_s, u"[w0] [中文] [w1] [w2]¶"_s, 1, 1},
        {"after", 2, u"中文"_s, u"[w0] [w1] [w2] [中文]"_s, 3, 3},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Paste) + " " + std::to_string(c.Selected) + " " + c.Text.toStdString());
        Doc().Words.Clear();
        AddPlainWords(3, {2});
        Doc().SelFirstWord = Doc().SelLastWord = c.Selected;
        SetSystemText(c.Text);
        const QByteArray paste(c.Paste);
        ASSERT_TRUE(paste == "before"  ? Doc().PasteBefore(poAutomatic, false)
                    : paste == "after" ? Doc().PasteAfter(poAutomatic, false)
                                       : Doc().PasteOver(poAutomatic, false));
        EXPECT_EQ(Render(Doc()), c.Words);
        EXPECT_EQ(Doc().GetSelFirstWord(), c.NewFirst);
        EXPECT_EQ(Doc().GetSelLastWord(), c.NewLast);
    }
}

TEST_F(ClipboardTest, PasteOverKeepsTheParagraphEndStyleAndOverride)
{
    AddPlainWords(2);
    Doc().CopyWords(0, 1);
    Internal().Words[0]->SetSimplified(u"c0"_s);
    Internal().Words[1]->SetSimplified(u"c1"_s);
    Doc().Words.Clear();
    AddPlainWords(4, {1});
    Doc().EnsureParOverride(1);
    const int override = Doc().Words[1]->Data.ParOverride;
    ASSERT_GE(override, 0);
    Doc().Words[0]->StoreParStyleIndex(2);
    Doc().Words[1]->StoreParStyleIndex(2);
    Doc().SelFirstWord = 0;
    Doc().SelLastWord = 1;
    ASSERT_TRUE(Doc().PasteOver(poInternal, false));
    EXPECT_EQ(Render(Doc()), u"[c0] [c1]¶ [w2] [w3]"_s);
    const TBWWord* last = Doc().Words[1];
    EXPECT_EQ(last->GetParStyleIndex(), 2);
    EXPECT_EQ(last->Data.ParOverride, override);
    EXPECT_EQ(Doc().GetSelFirstWord(), 0);
    EXPECT_EQ(Doc().GetSelLastWord(), 1);
}

TEST_F(ClipboardTest, CutMovesTheWordObjectsAndPasteBringsBackCopies)
{
    AddPlainWords(4);
    TBWWord* w1 = Doc().Words[1];
    TBWWord* w2 = Doc().Words[2];
    ClearMarks();
    ASSERT_TRUE(Doc().CutWords(1, 2));
    EXPECT_EQ(Render(Doc()), u"[w0] [w3]"_s);
    EXPECT_TRUE(Doc().LayoutDirty);
    ASSERT_EQ(Internal().Words.Count(), 2);
    EXPECT_EQ(Internal().Words[0], w1);
    EXPECT_EQ(Internal().Words[1], w2);
    // The moved words belong to the clipboard document now: their marks and
    // script roles are its own.
    EXPECT_EQ(w1->Owner, &Internal().Words);
    EXPECT_EQ(w1->Document(), &Internal());

    ASSERT_TRUE(Doc().PasteFromClipboard(1, poInternal, false));
    EXPECT_EQ(Render(Doc()), u"[w0] [w1] [w2] [w3]"_s);
    EXPECT_NE(Doc().Words[1], w1);
    EXPECT_EQ(Doc().Words[1]->Owner, &Doc().Words);
    EXPECT_EQ(Internal().Words[0], w1) << "the cut words stay on the clipboard";

    // Bad ranges change nothing.
    EXPECT_FALSE(Doc().CutWords(3, 4));
    EXPECT_FALSE(Doc().CopyWords(-1, 0));
    EXPECT_FALSE(Doc().CopyWords(2, 1));

    // A copy within the clipboard document replaces its words with copies
    // of the range.
    ASSERT_TRUE(Internal().CopyWords(1, 1));
    EXPECT_EQ(Render(Internal()), u"[w2]"_s);
    EXPECT_NE(Internal().Words[0], w2);
    EXPECT_EQ(Internal().Words[0]->Owner, &Internal().Words);
}

TEST_F(ClipboardTest, PasteFormatGivesTheSelectionTheFirstClipboardWordsFormat)
{
    AddPlainWords(3);
    Doc().Words[0]->SetBold(true);
    Doc().Words[0]->SetFontSizeRatio(200);
    Doc().CopyWords(0, 0);
    Doc().SelFirstWord = 1;
    Doc().SelLastWord = 2;
    Doc().PasteFormat();
    for (int i = 1; i <= 2; ++i) {
        EXPECT_TRUE(Doc().Words[i]->Data.Bold);
        EXPECT_EQ(Doc().Words[i]->Data.SizePercent, 200);
        EXPECT_EQ(Doc().Words[i]->GetMainText(), u"w%1"_s.arg(i));
    }
}

TEST(WordDividedText, CountsDivisionBlanksAndTabs)
{
    const QString hundred = QString(100, QChar(0x4E2D));
    auto withBlanks = [&](int blanks) {
        QString text = hundred;
        for (int i = 0; i < blanks; ++i)
            text[5 + 9 * i] = u' ';
        return text;
    };
    struct TCase {
        QString Text;
        bool Divided;
    };
    const TCase cases[] = {
        {u""_s, false},
        {u"中文学生我们是你"_s, false},
        {u"中文 学生我们是你"_s, true},           // 9 characters, one division blank
        {u"中文\u200B学生我们是你"_s, false},     // a zero-width space is no blank
        {u" 中文学生"_s, false},                    // the first and last characters do not count
        {u"中文 a学生"_s, false},                   // a blank must stand between ideographs
        {u"中文\u3000学生"_s, false},               // U+3000 is not one of the space-likes
        {u"中文\u00A0学生"_s, true},
        {withBlanks(9), false},
        {withBlanks(10), true},
        {hundred.left(40) + u"\t\t"_s + hundred.left(40) + u" "_s + hundred.left(10), true},   // tabs outnumber blanks
    };
    for (const TCase& c : cases) {
        EXPECT_EQ(IsWordDividedText(c.Text), c.Divided) << c.Text.toStdString();
        EXPECT_EQ(IsSegmentedText(c.Text), c.Divided);
    }
}

TEST_F(ClipboardTest, ThroughTheRealSystemClipboard)
{
    SetClipboardBackend(nullptr);
    QGuiApplication::clipboard()->setText(u"我们是学生"_s);
    ASSERT_EQ(Clipboard().Text(), u"我们是学生"_s) << "the offscreen platform keeps the clipboard in the process";
    ASSERT_TRUE(Doc().PasteWordsAt(0, poAutomatic, false));
    EXPECT_EQ(Render(Doc()), u"[我们] [是] [学生]"_s);
    QGuiApplication::clipboard()->clear();
}

} // namespace
