// Opening files by their extension, the caret put back from the recent
// list, the files that are refused, and a user's round trip.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QScrollBar>

#include "foundation/Global.h"
#include "editor/import/EpubHTMLForm.h"
#include "editor/view/PageView.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/DialogAnswer.h"
#include "tests/support/SourceFolder.h"

namespace {

class DocumentOpeningTest : public EditorTest {
protected:
    QString EmptyFile(const QString& name)
    {
        QFile file(m_files.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        return file.fileName();
    }
};

TEST_F(DocumentOpeningTest, ADocumentOpensWithAFreshHistoryAndTheWindowNoted)
{
    const QString path = WriteDocument("lesson.bwdoc", 5);
    Editor().LastExportName = QStringLiteral("old.pdf");
    EXPECT_TRUE(Editor().OpenDocumentFile(path));
    EXPECT_EQ(WordTexts(), QStringList({"w0", "w1", "w2", "w3", "w4"}));
    EXPECT_TRUE(Doc().Saved);
    // The file's own selection, word 0: the caret before it.
    EXPECT_EQ(Doc().GetSelFirstWord(), 0);
    EXPECT_EQ(Doc().GetCaretMode(), 1);
    EXPECT_EQ(Doc().SelectionColor, TColor(15387318));
    EXPECT_EQ(Doc().RestorePoints.Count(), 1);
    EXPECT_FALSE(Doc().LayoutDirty);
    EXPECT_EQ(Editor().CurrentFileName, path);
    EXPECT_TRUE(Editor().LastExportName.isEmpty());
    EXPECT_EQ(GetOptions()->LastBWDocFolder, m_files.path());
    EXPECT_EQ(Editor().windowTitle(), "lesson.bwdoc");
    EXPECT_EQ(Editor().RecentFiles.Strings(0), path);
    EXPECT_EQ(StatusPanel(0), "Document words: 5");
}

// Any letter case of ".bwdoc" opens as a document; other files go to the
// ePub and HTML import, which imports nothing until its dialog exists.
TEST_F(DocumentOpeningTest, TheExtensionDecidesBetweenLoadAndImport)
{
    const struct {
        const char* name;
        bool document;
    } cases[] = {{"a.bwdoc", true}, {"b.BWDOC", true}, {"c.BwDoc", true}, {"e.html", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = WriteDocument(c.name, 3);
        // A page goes to the import dialog, which is cancelled here: the
        // page never opened, and the document before it stays.
        // Its script is counted over character data this fixture lacks.
        TScopedMessageBoxScript boxes(c.document ? QList<int>{} : QList<int>{idOk});
        if (!c.document)
            AnswerNextDialog<TfrmEpubHTML>([](TfrmEpubHTML* form) { form->btnCancelClick(); });
        const QString before = Doc().FileName;
        EXPECT_EQ(Editor().OpenDocumentFile(path), c.document);
        EXPECT_EQ(Doc().Words.Count(), 3);
        EXPECT_EQ(Doc().FileName, c.document ? path : before);
        EXPECT_EQ(Editor().RecentFiles.Strings(0) == path, c.document);
    }
}

// A file the import cannot read, chosen with File > Open while a changed
// document is open and the save question answered No, is refused with
// the reason: the document, its undo and the recent list stay as they
// were.
TEST_F(DocumentOpeningTest, AFileThatCannotBeImportedLeavesTheDocumentAsItWas)
{
    const QString kept = WriteDocument("kept.bwdoc", 4);
    const QString other = WriteDocument("other.bwdoc", 2);
    ASSERT_TRUE(Editor().OpenDocumentFile(other));
    ASSERT_TRUE(Editor().OpenDocumentFile(kept));
    Doc().SelectWord(3, false);
    TfrmDocViewer& editor = Editor();
    editor.UpdateActionStates();
    Trigger("actDeleteWords");
    ASSERT_EQ(WordTexts(), QStringList({"w0", "w1", "w2"}));
    QAction* undo = editor.findChild<QAction*>(QStringLiteral("actUndo"));
    ASSERT_TRUE(undo->isEnabled());
    const QStringList recent = editor.RecentFiles.Texts();
    const struct {
        const char* name;
        QString path;
    } cases[] = {
        {"a zip archive renamed .epub", WriteDocument("book.epub", 3)},
        {"an empty page", EmptyFile("empty.html")},
        {"a text file", WriteDocument("notes.txt", 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TScopedFileDialogScript dialogs({c.path});
        TScopedMessageBoxScript boxes({idNo, idOk});
        Trigger("actFileOpen");
        ASSERT_EQ(boxes.Script().ShownCaptions().size(), 2);
        EXPECT_TRUE(boxes.Script().Shown()[1].Text.contains(QFileInfo(c.path).fileName()));
        EXPECT_EQ(WordTexts(), QStringList({"w0", "w1", "w2"}));
        EXPECT_EQ(Doc().FileName, kept);
        EXPECT_FALSE(Doc().Saved);
        EXPECT_TRUE(undo->isEnabled());
        EXPECT_EQ(editor.RecentFiles.Texts(), recent);
        EXPECT_EQ(editor.windowTitle(), "kept.bwdoc");
    }
    Trigger("actUndo");
    EXPECT_EQ(WordTexts(), QStringList({"w0", "w1", "w2", "w3"}));
}

// The save question answered Cancel: nothing changes, the names
// included.
TEST_F(DocumentOpeningTest, ACancelledSaveQuestionStopsTheOpen)
{
    const QString before = WriteDocument("before.bwdoc", 2);
    Editor().OpenDocumentFile(before);
    Editor().LastExportName = QStringLiteral("x.pdf");
    AddPlainWords(1);
    Doc().SetSaved(false);
    GetOptions()->SetLastBWDocFolder(QDir::tempPath());
    for (const char* name : {"other.bwdoc", "book.epub"}) {
        SCOPED_TRACE(name);
        QDir(m_files.path()).mkpath("sub");
        const QString path = WriteDocument(QStringLiteral("sub/") + name, 4);
        TScopedMessageBoxScript boxes({idCancel});
        EXPECT_FALSE(Editor().OpenDocumentFile(path));
        EXPECT_EQ(Doc().Words.Count(), 3);
        EXPECT_EQ(Editor().CurrentFileName, before);
        EXPECT_EQ(Editor().LastExportName, "x.pdf");
        EXPECT_EQ(GetOptions()->LastBWDocFolder, QDir::tempPath());
    }
}

// A file that is there but is no document, or cannot be read, is refused
// before the open document is touched; a missing file leaves an empty
// new document.
TEST_F(DocumentOpeningTest, UnreadableFilesAreRefusedAndMissingOnesGiveANewDocument)
{
    Editor().OpenDocumentFile(WriteDocument("good.bwdoc", 3));
    const QString foreign = m_files.filePath("notes.bwdoc");
    QFile file(foreign);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("just some text\n");
    file.close();
    {
        TScopedMessageBoxScript boxes({idOk});
        EXPECT_FALSE(Editor().OpenDocumentFile(foreign));
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_TRUE(boxes.Script().Shown()[0].Text.contains(foreign));
        EXPECT_EQ(boxes.Script().Shown()[0].Flags & 0xF0, int(mbIconError));
    }
    EXPECT_EQ(Doc().Words.Count(), 3);
    EXPECT_EQ(Editor().CurrentFileName, m_files.filePath("good.bwdoc"));

    EXPECT_FALSE(Editor().OpenDocumentFile(m_files.filePath("gone.bwdoc")));
    EXPECT_EQ(Doc().Words.Count(), 0);
    EXPECT_TRUE(Doc().FileName.isEmpty());
}

// The caret word stored in the recent list comes back when the file
// opens again, where the document has that word; else the file's own
// selection stays, the caret before word 0.
TEST_F(DocumentOpeningTest, TheCaretComesBackFromTheRecentList)
{
    const struct {
        int words;
        int stored;
        int own;   // the file's selection: words own..own+1, or word 0
        const char* selection;
        int caretMode;
    } cases[] = {
        {60, 57, 0, "57..57", 0},   // restored
        {58, 57, 0, "57..57", 0},   // the last word
        {57, 57, 0, "0..0", 1},     // beyond the words
        {10, 0, 0, "0..0", 1},      // none stored
        {12, 0, 6, "6..7", 0},      // none stored: the file's own selection
        {9, 57, 6, "6..7", 0},      // beyond the words: likewise
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.words);
        const QString path = WriteDocument(QStringLiteral("doc%1.bwdoc").arg(c.words), c.words, c.own,
                                           c.own > 0 ? c.own + 1 : 0);
        Editor().AddRecentFile(path, c.stored);
        EXPECT_EQ(Editor().RecentCaretOf(path), c.stored > 0 ? c.stored : -1);
        ASSERT_TRUE(Editor().OpenDocumentFile(path));
        EXPECT_EQ(QStringLiteral("%1..%2").arg(Doc().GetSelFirstWord()).arg(Doc().GetSelLastWord()),
                  QLatin1String(c.selection));
        EXPECT_EQ(Doc().GetCaretMode(), c.caretMode);
    }
}

// The view keeps no scroll offset of the document before: an opened
// document shows its caret's row, a new one the top of its page.
TEST_F(DocumentOpeningTest, TheViewShowsTheCaretOfTheDocumentOpened)
{
    Editor().resize(800, 600);
    Editor().show();
    TPageView& view = *Editor().lstPreview;
    QScrollBar& bar = *view.verticalScrollBar();
    const auto scrollToFoot = [&bar] { bar.setValue(bar.maximum()); };
    const auto caretRowShown = [this, &view, &bar] {
        const int row = Doc().GetLineOfWord(Doc().GetSelFirstWord(), Editor().SimpleView);
        return row >= 0 && view.RowTop(row) >= bar.value()
               && view.RowTop(row) + view.RowHeight(row) <= bar.value() + view.viewport()->height();
    };
    const QString first = WriteDocument("first.bwdoc", 3000);
    const QString second = WriteDocument("second.bwdoc", 3000, 1500, 1500);
    ASSERT_TRUE(Editor().OpenDocumentFile(first));
    ASSERT_GT(bar.maximum(), 2 * view.viewport()->height());
    for (const QString& path : {second, first}) {
        SCOPED_TRACE(path.toStdString());
        scrollToFoot();
        ASSERT_TRUE(Editor().OpenDocumentFile(path));
        EXPECT_TRUE(caretRowShown());
    }
    EXPECT_EQ(bar.value(), 0);   // word 0: the top of the first page
    scrollToFoot();
    Trigger("actFileNew");
    EXPECT_EQ(bar.value(), 0);
}

TEST_F(DocumentOpeningTest, LeavingADocumentStoresItsCaret)
{
    const QString first = WriteDocument("first.bwdoc", 20);
    const QString second = WriteDocument("second.bwdoc", 5);
    Editor().OpenDocumentFile(first);
    Doc().SelectWord(12, false);
    Editor().OpenDocumentFile(second);
    EXPECT_EQ(Editor().RecentCaretOf(first), 12);
    Editor().OpenDocumentFile(first);
    EXPECT_EQ(Doc().GetSelFirstWord(), 12);
}

TEST_F(DocumentOpeningTest, TheOpenCommandAsksForDocumentsBooksAndPages)
{
    const QString path = WriteDocument("a.bwdoc", 2);
    GetOptions()->SetLastBWDocFolder(m_files.path());
    TScopedFileDialogScript dialogs({m_files.filePath("vanished.bwdoc"), path});
    Trigger("actFileOpen");
    // A chosen file that no longer exists is ignored.
    EXPECT_TRUE(Editor().CurrentFileName.isEmpty());
    Trigger("actFileOpen");
    EXPECT_EQ(Editor().CurrentFileName, path);
    const TFileDialogRequest& request = dialogs.Script().Requests()[0];
    EXPECT_EQ(request.Kind, fdOpenFile);
    EXPECT_EQ(request.Title, "Open");
    EXPECT_EQ(request.InitialFolder, m_files.path());
    EXPECT_TRUE(request.FileName.isEmpty());
    EXPECT_EQ(request.Filter,
              "Brushwell/ePub/HTML Files (*.bwdoc; *.epub; *.html)|*.bwdoc;*.epub;*.html;*.htm;*.xhtml|"
              "Brushwell Files (*.bwdoc)|*.bwdoc|ePub Files (*.epub)|*.epub|"
              "HTML Files (*.html; *.htm; *.xhtml)|*.html;*.htm;*.xhtml");
    // The Open command of the window's own menu leaves showing to it.
    EXPECT_FALSE(Editor().isVisible());
}

// A document written by the document model opens in the editor, is saved
// under another name and opens again with the same words, settings and
// caret.
TEST_F(DocumentOpeningTest, ADocumentSurvivesARoundTripThroughTheEditor)
{
    const QString sample = ProjectSourceFolder() + QStringLiteral("/tests/document/data/sample.bwdoc");
    ASSERT_TRUE(Editor().OpenDocumentFile(sample));
    const QStringList words = WordTexts();
    const QString title = Doc().Title;
    const int zoom = Doc().PreviewZoom;
    const int styles = Doc().GetParStyleCount();
    ASSERT_GT(words.size(), 100);
    Doc().SelectWord(77, false);
    const QString copy = m_files.filePath("copy.bwdoc");
    {
        TScopedFileDialogScript dialogs({copy});
        Trigger("actFileSaveAs");
    }
    Trigger("actFileNew");
    ASSERT_TRUE(Editor().OpenDocumentFile(copy));
    EXPECT_EQ(WordTexts(), words);
    EXPECT_EQ(Doc().Title, title);
    EXPECT_EQ(Doc().PreviewZoom, zoom);
    EXPECT_EQ(Doc().GetParStyleCount(), styles);
    EXPECT_EQ(Doc().GetSelFirstWord(), 77);
    EXPECT_EQ(Doc().GetCaretMode(), 0);
}

}  // namespace
