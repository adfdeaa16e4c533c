// A pasted paragraph keeps the record it was copied with, as a record of
// its own: the override numbers copied words carry name the records of the
// document they came from, which after File > Open name other paragraphs'
// records. Footnote then acts on the paragraph clicked, in the reopened
// document too, and the Paragraph Style dialog shows what the page shows.
#include <QApplication>
#include <QFile>
#include <QMouseEvent>

#include "editor/dialogs/ParStyleModel.h"
#include "editor/view/PageView.h"
#include "platform/widgets/RibbonBar.h"
#include "tests/editor/clipboard/ClipboardFixture.h"

namespace {

class PastedParagraphRecordTest : public EditorClipboardTest {
protected:
    void SetUp() override
    {
        EditorClipboardTest::SetUp();
        Editor().show();
        Editor().resize(1000, 800);
        QApplication::processEvents();
        // The notes' buttons are on the "Layout" page.
        Editor().tbcMain->SetCurrentPage(1);
    }

    QAction* Footnote() { return Action("actIsFootnote"); }

    // Each paragraph's type as the page shows it (its first word's note
    // mark and its lines) and as the Paragraph Style dialog shows it for a
    // click in it, "page/dialog" per paragraph, e.g. "2/2 0/0".
    QString Types()
    {
        Editor().RefreshViews(-1, false, false);
        QStringList types;
        TBWDocument& doc = Doc();
        for (int first = 0; first < doc.Words.Count(); first = doc.GetParagraphEnd(first) + 1) {
            const int line = doc.GetLineOfWord(first, true);
            const int page = doc.Words[first]->Paranote ? 2 : doc.Lines[line].ParType;
            doc.SelectWord(first, false);
            TParSelection selection;
            EXPECT_TRUE(ParSelectionOf(doc, selection));
            types.append(QStringLiteral("%1/%2").arg(page).arg(selection.Edit.Choices[1].value_or(-1)));
        }
        return types.join(u' ');
    }

    QString SaveAndCopy()
    {
        const QString path = m_files.filePath(u"canto.bwdoc"_s);
        {
            TScopedFileDialogScript dialogs({path});
            Trigger("actFileSaveAs");
        }
        const QString copy = m_files.filePath(u"canto copy.bwdoc"_s);
        QFile::remove(copy);
        EXPECT_TRUE(QFile::copy(path, copy));
        return copy;
    }

    void Open(const QString& Path)
    {
        TScopedFileDialogScript dialogs({Path});
        Trigger("actFileOpen");
        ASSERT_EQ(Doc().FileName, Path);
    }
};

TEST_F(PastedParagraphRecordTest, APastedParagraphKeepsItsOwnRecordAndFootnoteMarksTheClickedParagraph)
{
    Doc().NotesAtPageBottom = true;
    // 我们 是 学生。 | 中文: 中文's paragraph gets a record of its own
    // (Footnote on and off again) and is copied with it.
    AddSentence();
    ClickWord(3);
    Footnote()->trigger();
    ClickWord(3);
    ASSERT_TRUE(Footnote()->isChecked());
    Footnote()->trigger();
    ClickWord(3);
    Run("actCopyWords");
    // The first paragraph becomes a footnote; saved and the copy opened,
    // its record is the first the file gives.
    ClickWord(1);
    Footnote()->trigger();
    ASSERT_EQ(Types(), u"2/2 0/0"_s);
    Open(SaveAndCopy());
    ASSERT_EQ(Types(), u"2/2 0/0"_s);

    // 中文 pasted before 中文: main text, as it was copied.
    ClickWord(3);
    Run("actPasteWordsBefore");
    EXPECT_EQ(MainTexts(), (QStringList{u"我们"_s, u"是"_s, u"学生¶"_s, u"中文¶"_s, u"中文¶"_s}));
    EXPECT_EQ(Types(), u"2/2 0/0 0/0"_s);
    ClickWord(3);
    EXPECT_FALSE(Footnote()->isChecked());
    EXPECT_TRUE(Action("actFNSource")->isEnabled());

    // Footnote on the pasted paragraph marks it alone; so it stays in the
    // file, and in the reopened copy Footnote marks the paragraph clicked.
    Footnote()->trigger();
    EXPECT_EQ(Types(), u"2/2 2/2 0/0"_s);
    Open(SaveAndCopy());
    EXPECT_EQ(Types(), u"2/2 2/2 0/0"_s);
    ClickWord(4);
    EXPECT_FALSE(Footnote()->isChecked());
    Footnote()->trigger();
    EXPECT_EQ(Types(), u"2/2 2/2 2/2"_s);
    ClickWord(3);
    Footnote()->trigger();
    EXPECT_EQ(Types(), u"2/2 0/0 2/2"_s);
}

TEST_F(PastedParagraphRecordTest, PasteFormatGivesTheParagraphACopyOfTheCopiedWordsRecord)
{
    Doc().NotesAtPageBottom = true;
    AddSentence();
    // 中文's paragraph has a main-text record of its own and is copied.
    ClickWord(3);
    Footnote()->trigger();
    ClickWord(3);
    Footnote()->trigger();
    ClickWord(3);
    Run("actCopyWords");
    ClickWord(1);
    Footnote()->trigger();
    Open(SaveAndCopy());
    // Its format pasted onto 中文 of the reopened copy: still main text.
    ClickWord(3);
    Run("actPasteFormat");
    EXPECT_EQ(Types(), u"2/2 0/0"_s);
}

}  // namespace
