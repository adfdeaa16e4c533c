// The editor's ways into the import: its Open command on an ePub book
// makes a new document; the "ePub/HTML" menu item appends to the current
// one as one undo step.
#include <QCheckBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "dictionary/chardata/CharDataModule.h"
#include "document/import/EpubReader.h"
#include "editor/import/EpubHTMLForm.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/CharDataFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/EpubBuilder.h"

namespace {

class EpubImportEditorTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        FreeCharData();
        QString error;
        ASSERT_TRUE(WriteCharDataFixture(SharedFolder, SampleCharDataSources(), error)) << error.toStdString();
        EpubBuilder book;
        book.Add(u"静夜思"_s, u"<p>床前明月光，疑是地上霜。</p>"_s).Add(u"春晓"_s, u"<p>春眠不觉晓，处处闻啼鸟。</p>"_s);
        m_book = m_dir.filePath(u"Poems.epub"_s);
        ASSERT_TRUE(book.Write(m_book));
    }

    void TearDown() override
    {
        FreeEpubHtmlForm();
        FreeEpubReader();
        FreeCharData();
        EditorTest::TearDown();
    }

    static void ImportAll(TfrmEpubHTML* form)
    {
        form->SetAllChecks(true);
        form->btnOKClick();
    }

    QTemporaryDir m_dir;
    QString m_book;
};

TEST_F(EpubImportEditorTest, OpenOnABookImportsIntoANewUnsavedDocument)
{
    TScopedFileDialogScript files({m_book});
    TScopedMessageBoxScript boxes({idOk});
    AnswerNextDialog<TfrmEpubHTML>(ImportAll);
    Trigger("actFileOpen");
    EXPECT_GT(Doc().Words.Count(), 10);
    EXPECT_FALSE(Doc().Saved);
    EXPECT_TRUE(Doc().FileName.isEmpty());
    EXPECT_EQ(Doc().GetSelFirstWord(), 0);
    EXPECT_EQ(Doc().GetCaretMode(), 1) << "the caret before the first word";
    EXPECT_EQ(Editor().RecentFiles.Strings(0), m_book);
}

TEST_F(EpubImportEditorTest, TheMenuItemAppendsAsOneUndoStep)
{
    Editor();   // made first: a new window starts a new document
    AddPlainWords(3);
    Doc().AddRestorePoint();
    TScopedFileDialogScript files({m_book});
    TScopedMessageBoxScript boxes({idOk});
    AnswerNextDialog<TfrmEpubHTML>(ImportAll);
    Trigger("mmiEpubImport");
    const int after = Doc().Words.Count();
    EXPECT_GT(after, 13);
    EXPECT_EQ(Doc().Words[0]->GetMainText(), u"w0"_s);
    Trigger("actUndo");
    EXPECT_EQ(Doc().Words.Count(), 3);
    Trigger("actRedo");
    EXPECT_EQ(Doc().Words.Count(), after);
}

// A saved document open, File > Open on a book, then Cancel in the import
// dialog (its button, or Escape): the document, its name, its saved mark
// and the window stay as they were, and the book joins no list. Until OK
// the dialog shows the settings of the new document it would make, not
// those of the open one.
TEST_F(EpubImportEditorTest, CancelInTheImportDialogKeepsTheOpenDocument)
{
    const QString kept = WriteDocument(u"kept.bwdoc"_s, 4);
    {
        TScopedFileDialogScript files({kept});
        TScopedMessageBoxScript boxes;
        Trigger("actFileOpen");
    }
    ASSERT_EQ(Doc().FileName, kept);
    Doc().SetChineseScripts(2, 1);   // traditional, unlike a new document
    Doc().SetSaved(true);
    const bool newSimplified = TBWDocument().ChineseMain != 2;
    ASSERT_TRUE(newSimplified);
    const struct {
        const char* Name;
        std::function<void(TfrmEpubHTML*)> Cancel;
    } cases[] = {
        {"the Cancel button", [](TfrmEpubHTML* form) { QTest::mouseClick(form->btnCancel, Qt::LeftButton); }},
        {"Escape", [](TfrmEpubHTML* form) { QTest::keyClick(form, Qt::Key_Escape); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TScopedFileDialogScript files({m_book});
        TScopedMessageBoxScript boxes;
        bool shown = false;
        AnswerNextDialog<TfrmEpubHTML>([&](TfrmEpubHTML* form) {
            shown = true;
            EXPECT_EQ(form->chkOutputSimp->isChecked(), newSimplified);
            c.Cancel(form);
        });
        Trigger("actFileOpen");
        ASSERT_TRUE(shown);
        EXPECT_EQ(WordTexts(), QStringList({"w0", "w1", "w2", "w3"}));
        EXPECT_EQ(Doc().FileName, kept);
        EXPECT_TRUE(Doc().Saved);
        EXPECT_EQ(Doc().ChineseMain, 2);
        EXPECT_EQ(Editor().windowTitle(), u"kept.bwdoc"_s);
        EXPECT_EQ(StatusPanel(0), u"Document words: 4"_s);
        EXPECT_FALSE(Editor().RecentFiles.Texts().join(u'|').contains(u"Poems.epub"_s));
    }
    // OK then imports into a new document.
    TScopedFileDialogScript files({m_book});
    TScopedMessageBoxScript boxes({idOk});
    AnswerNextDialog<TfrmEpubHTML>(ImportAll);
    Trigger("actFileOpen");
    EXPECT_GT(Doc().Words.Count(), 10);
    EXPECT_TRUE(Doc().FileName.isEmpty());
    EXPECT_EQ(Doc().ChineseMain == 1, newSimplified);
}

} // namespace
