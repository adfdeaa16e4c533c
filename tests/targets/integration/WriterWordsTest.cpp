// The word commands on a real Writer document: moving between annotated
// words and reading them, deleting, new paragraphs, collapsing, merging
// (and its refusals) and splitting.
#include <gtest/gtest.h>

#include <com/sun/star/awt/Rectangle.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/frame/XFrame.hpp>

#include "dictionary/chardata/CharDataModule.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "targets/writer/WriterRules.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/OfficeFixture.h"
#include "tests/support/ScriptedMessageBox.h"

using namespace css;

namespace {

class WriterWordsTest : public TOfficeTest {
protected:
    void SetUp() override
    {
        TOfficeTest::SetUp();
        ASSERT_TRUE(m_chars.IsValid()) << m_chars.Error().toStdString();
        m_shared = SharedFolder;
        SharedFolder = m_chars.Path();
        FreeCharData();
        TBWOptions& options = *GetOptions();
        options.TargetApplication = tkWriter;
        options.InsertFontStyle = 0;
        options.CharacterSet = 1;
        options.RomanizationScheme = 1;
        m_document = NewDocument();
        Activate(m_document);
        ASSERT_TRUE(m_app->ConnectTarget(false));
    }
    void TearDown() override
    {
        CloseDocument(m_document);
        FreeCharData();
        SharedFolder = m_shared;
        TOfficeTest::TearDown();
    }

    void Word(const QString& chars, const QString& reading)
    {
        m_app->InsertAnnotatedWord(true, true, false, chars, reading, QString(), TBWFont(), TBWFont(), TBWFont(),
                                   true, true);
    }
    // The rubies of the document as "base|ruby", one string.
    QString Rubies()
    {
        QStringList list;
        for (const TRubyText& ruby : DocumentRubies(m_document))
            list.append(ruby.Base + u'|' + ruby.Ruby);
        return list.join(u' ');
    }
    void ClearDocument()
    {
        const uno::Reference<text::XTextViewCursor> view = View(m_document);
        view->gotoStart(false);
        view->gotoEnd(true);
        Type(m_document, QString());
    }
    QString Current()
    {
        TWordInfo info;
        return m_app->GetCurrentWord(info) ? info.Items[0].Text + u'|' + info.Items[1].Text : QString();
    }

    TCharDataFolder m_chars;
    QString m_shared;
    uno::Reference<frame::XModel> m_document;
};

}  // namespace

TEST_F(WriterWordsTest, MovingReadingDeletingAndBreaking)
{
    Word(QStringLiteral("你好"), QStringLiteral("nǐ hǎo"));
    m_app->InsertText(QStringLiteral(" plain"), TBWFont());
    Word(QStringLiteral("世界"), QStringLiteral("shì jiè"));
    ASSERT_EQ(DocumentText(m_document), QStringLiteral("你好 plain 世界"));

    // From inside the first word the next annotated one is its characters
    // exactly (the plain word between has no ruby: the cursor stops at
    // its start, nothing selected).
    Select(m_document, 1);
    EXPECT_EQ(Current(), QStringLiteral("你好|nǐ hǎo"));
    m_app->GotoNextWord();
    EXPECT_EQ(Selected(m_document), QString());
    EXPECT_EQ(Current(), QString());
    m_app->GotoNextWord();
    EXPECT_EQ(Selected(m_document), QStringLiteral("世界"));
    EXPECT_EQ(Current(), QStringLiteral("世界|shì jiè"));
    // Back: the word without a ruby is stepped over.
    m_app->GotoPreviousWord();
    EXPECT_EQ(Selected(m_document), QStringLiteral("你好"));

    // Collapse, delete with nothing selected (the character before), with
    // a selection, and a new paragraph.
    m_app->CollapseSelection(true);
    m_app->DeleteSelection();
    EXPECT_EQ(DocumentText(m_document), QStringLiteral("你 plain 世界"));
    Select(m_document, 2, 7);
    ASSERT_EQ(Selected(m_document), QStringLiteral("plain"));
    m_app->DeleteSelection();
    EXPECT_EQ(DocumentText(m_document), QStringLiteral("你  世界"));
    Select(m_document, 1, 3);
    m_app->CollapseSelection(false);
    m_app->BreakParagraph();
    EXPECT_EQ(DocumentText(m_document), QStringLiteral("你\n  世界"));
}

TEST_F(WriterWordsTest, MergingJoinsTheReadingsOrRefuses)
{
    // The cursor in one word: the selection grows to the next.
    Word(QStringLiteral("你好"), QStringLiteral("nǐ hǎo"));
    Word(QStringLiteral("世界"), QStringLiteral("shì jiè"));
    Select(m_document, 1);
    TScopedMessageBoxScript none;
    m_app->MergeAnnotatedWords(false);
    // Under Pinyin with tone marks the readings keep their syllables apart
    // as they are written; an apostrophe only before a, e or o.
    EXPECT_EQ(Rubies(), QStringLiteral("你好世界|nǐ hǎo shì jiè"));
    EXPECT_EQ(DocumentText(m_document), QStringLiteral("你好世界"));

    // As a suffix, with the cursor after it, under another scheme: "-"
    // between the readings. (Writer's own word breaking divides 你好世界
    // in two, so the suffix goes after a word it keeps whole.)
    GetOptions()->RomanizationScheme = 2;
    ClearDocument();
    Word(QStringLiteral("你好"), QStringLiteral("ni3 hao3"));
    Word(QStringLiteral("们"), QStringLiteral("men5"));
    m_app->MergeSuffix();
    EXPECT_EQ(Rubies(), QStringLiteral("你好们|ni3 hao3-men5"));
    EXPECT_TRUE(none.Script().Shown().isEmpty());
}

// A merged reading keeps its syllables apart in what Writer keeps: the
// word at the cursor reads it back, and Split gives each character its own
// syllable (run together, fāngàn would split as fān gàn).
TEST_F(WriterWordsTest, AMergedWordSplitsBackIntoItsSyllables)
{
    Word(QStringLiteral("方"), QStringLiteral("fāng"));
    Word(QStringLiteral("案"), QStringLiteral("àn"));
    Select(m_document, 0);
    TScopedMessageBoxScript none;
    m_app->MergeAnnotatedWords(false);
    ASSERT_EQ(Rubies(), QStringLiteral("方案|fāng’àn"));
    Select(m_document, 1);
    EXPECT_EQ(Current(), QStringLiteral("方案|fāng’àn"));
    m_app->SplitAnnotatedWord();
    EXPECT_EQ(Rubies(), QStringLiteral("方|fāng 案|àn"));

    // Readings written together stay together, with no apostrophe before
    // x, and split back into their syllables.
    ClearDocument();
    Word(QStringLiteral("朋友"), QStringLiteral("péngyou"));
    Word(QStringLiteral("谢谢"), QStringLiteral("xièxie"));
    Select(m_document, 0);
    m_app->MergeAnnotatedWords(false);
    ASSERT_EQ(Rubies(), QStringLiteral("朋友谢谢|péngyouxièxie"));
    Select(m_document, 1);
    m_app->SplitAnnotatedWord();
    EXPECT_EQ(Rubies(), QStringLiteral("朋|péng 友|you 谢|xiè 谢|xie"));
    EXPECT_TRUE(none.Script().Shown().isEmpty());
}

// Writer's word breaking divides a merged word in two; Next and Previous
// Word still take it whole, and Split then splits it.
TEST_F(WriterWordsTest, NextAndPreviousWordTakeAMergedWordWhole)
{
    Word(QStringLiteral("我"), QStringLiteral("wǒ"));
    m_app->InsertText(QStringLiteral(" "), TBWFont());
    Word(QStringLiteral("你好"), QStringLiteral("nǐ hǎo"));
    Word(QStringLiteral("世界"), QStringLiteral("shì jiè"));
    Select(m_document, 3);
    TScopedMessageBoxScript none;
    m_app->MergeAnnotatedWords(false);
    m_app->InsertText(QStringLiteral(" "), TBWFont());
    Word(QStringLiteral("他"), QStringLiteral("tā"));
    ASSERT_EQ(DocumentText(m_document), QStringLiteral("我 你好世界 他"));
    ASSERT_EQ(Rubies(), QStringLiteral("我|wǒ 你好世界|nǐ hǎo shì jiè 他|tā"));

    Select(m_document, 0);
    m_app->GotoNextWord();
    EXPECT_EQ(Selected(m_document), QStringLiteral("你好世界"));
    m_app->GotoNextWord();
    EXPECT_EQ(Selected(m_document), QStringLiteral("他"));
    m_app->GotoPreviousWord();
    EXPECT_EQ(Selected(m_document), QStringLiteral("你好世界"));
    m_app->GotoPreviousWord();
    EXPECT_EQ(Selected(m_document), QStringLiteral("我"));
    // From inside it, Next Word goes past it.
    Select(m_document, 3);
    m_app->GotoNextWord();
    EXPECT_EQ(Selected(m_document), QStringLiteral("他"));
    Select(m_document, 0);
    m_app->GotoNextWord();
    ASSERT_EQ(Selected(m_document), QStringLiteral("你好世界"));
    m_app->SplitAnnotatedWord();
    EXPECT_EQ(Rubies(), QStringLiteral("我|wǒ 你|nǐ 好|hǎo 世|shì 界|jiè 他|tā"));

    // Straight after the merge, Previous Word selects the merged word.
    ClearDocument();
    Word(QStringLiteral("你好"), QStringLiteral("nǐ hǎo"));
    Word(QStringLiteral("世界"), QStringLiteral("shì jiè"));
    Select(m_document, 0);
    m_app->MergeAnnotatedWords(false);
    m_app->GotoPreviousWord();
    EXPECT_EQ(Selected(m_document), QStringLiteral("你好世界"));
    m_app->SplitAnnotatedWord();
    EXPECT_EQ(Rubies(), QStringLiteral("你|nǐ 好|hǎo 世|shì 界|jiè"));
    EXPECT_TRUE(none.Script().Shown().isEmpty());
}

TEST_F(WriterWordsTest, MergeRefusals)
{
    const struct {
        const char* Name;
        QStringList Words;   // "chars reading", "=text" for plain text
        const char* Message;
    } cases[] = {
        {"eleven words",
         {"一 yi1", "二 er4", "三 san1", "四 si4", "五 wu3", "六 liu4", "七 qi1", "八 ba1", "九 jiu3", "十 shi2", "百 bai3"},
         "Please select between 2 and 10 words and try again."},
        {"plain text between", {"一 yi1", "二 er4", "=和", "三 san1"}, "Selected words should only be separated by spaces."},
        {"eleven characters", {"一二三四五六 a", "七八九十百 b"}, "The merged word must contain at most 10 Chinese characters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        ClearDocument();
        for (const QString& word : c.Words) {
            if (word.startsWith(u'='))
                m_app->InsertText(u' ' + word.mid(1), TBWFont());
            else
                Word(word.section(u' ', 0, 0), word.section(u' ', 1));
        }
        const QString before = DocumentText(m_document);
        View(m_document)->gotoStart(false);
        View(m_document)->gotoEnd(true);
        TScopedMessageBoxScript boxes({idOk});
        m_app->MergeAnnotatedWords(false);
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_EQ(boxes.Script().Shown().first().Caption, QStringLiteral("Merge Error"));
        EXPECT_TRUE(boxes.Script().Shown().first().Text.endsWith(QString::fromLatin1(c.Message)));
        EXPECT_EQ(DocumentText(m_document), before);
    }
}

TEST_F(WriterWordsTest, SplittingGivesOneWordPerCharacter)
{
    const struct {
        const char* Name;
        quint8 CharacterSet, Scheme;
        QString Chars, Reading, Rubies;
    } cases[] = {
        {"pinyin", 1, 1, QStringLiteral("中行"), QStringLiteral("zhōng háng"), QStringLiteral("中|zhōng 行|háng")},
        {"traditional", 2, 1, QStringLiteral("們後"), QStringLiteral("mén hòu"), QStringLiteral("們|mén 後|hòu")},
        {"cantonese", 2, 26, QStringLiteral("中行"), QStringLiteral("jung1 hang4"), QStringLiteral("中|jung1 行|hang4")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        GetOptions()->CharacterSet = c.CharacterSet;
        GetOptions()->RomanizationScheme = c.Scheme;
        ClearDocument();
        Word(c.Chars, c.Reading);
        Select(m_document, 1);
        TScopedMessageBoxScript none;
        m_app->SplitAnnotatedWord();
        EXPECT_EQ(Rubies(), c.Rubies);
        EXPECT_EQ(DocumentText(m_document), c.Chars.at(0) + u' ' + c.Chars.at(1));
    }
    // One character: nothing happens, nothing is said; a reading of one
    // syllable for two characters: nothing happens either.
    GetOptions()->CharacterSet = 1;
    GetOptions()->RomanizationScheme = 1;
    for (const auto& [chars, reading] : {std::pair{QStringLiteral("中"), QStringLiteral("zhōng")},
                                         std::pair{QStringLiteral("中行"), QStringLiteral("zhōng")}}) {
        ClearDocument();
        Word(chars, reading);
        Select(m_document, 0);
        TScopedMessageBoxScript none;
        m_app->SplitAnnotatedWord();
        EXPECT_EQ(Rubies(), chars + u'|' + reading);
        EXPECT_TRUE(none.Script().Shown().isEmpty());
    }
}

// Space Selected Text writes the words back spaced, in the characters they
// were read in; Writer's window takes the bounds inside the frame (a
// headless office applies the size and ignores the position).
TEST_F(WriterWordsTest, SpacingTheSelectionAndPlacingTheWindow)
{
    const QString text = QStringLiteral("我們是學生");
    Type(m_document, text);
    Select(m_document, 0, int(text.size()));
    m_app->SpaceSelectedText();
    const QString spaced = DocumentText(m_document);
    EXPECT_TRUE(spaced.contains(u' ')) << spaced.toStdString();
    EXPECT_EQ(QString(spaced).remove(u' '), text);

    SetWindowFrameMetrics({4, 30, 4});
    m_app->SetWindowBounds(100, 50, 800, 600, true);
    SetWindowFrameMetrics({});
    const awt::Rectangle bounds =
        m_document->getCurrentController()->getFrame()->getContainerWindow()->getPosSize();
    EXPECT_EQ(bounds.Width, 800 - 2 * 4);
    EXPECT_EQ(bounds.Height, 600 - 30 - 4);
}
