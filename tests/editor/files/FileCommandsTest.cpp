// New, Save, Save As, Close and Exit on saved and unsaved documents, with
// every answer of the save question.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "tests/editor/EditorFixture.h"
#include "tests/support/FileSizeLimit.h"

namespace {

class FileCommandsTest : public EditorTest {};

const QString SaveQuestion = QStringLiteral("Do you wish to save the current document?");

TEST_F(FileCommandsTest, NewOnASavedDocumentAsksNothing)
{
    Editor().LoadDocumentFile(WriteDocument("a.bwdoc", 3), true);
    TScopedMessageBoxScript boxes;
    Trigger("actFileNew");
    EXPECT_EQ(Doc().Words.Count(), 0);
    EXPECT_TRUE(boxes.Script().Shown().isEmpty());
    EXPECT_EQ(Editor().windowTitle(), "Unsaved Document");
}

// The answers to the save question of New on an unsaved document without a
// file name (Yes goes on to Save As, whose dialog answers with a name or is
// cancelled).
TEST_F(FileCommandsTest, NewOnAnUnsavedDocumentFollowsTheAnswer)
{
    struct Case {
        const char* name;
        int answer;
        QString saveAs;   // the Save As dialog's answer; empty: cancelled
        bool replaced;
        bool written;
    };
    const QString target = m_files.filePath("kept.bwdoc");
    const Case cases[] = {
        {"yes, saved", idYes, target, true, true},
        {"yes, save cancelled", idYes, QString(), false, false},
        {"no", idNo, QString(), true, false},
        {"cancel", idCancel, QString(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(target);
        AddUnsavedWords(2);
        TScopedMessageBoxScript boxes({c.answer});
        TScopedFileDialogScript dialogs(c.answer == idYes ? QStringList{c.saveAs} : QStringList{});
        Trigger("actFileNew");
        EXPECT_EQ(boxes.Script().Shown().value(0).Text, SaveQuestion);
        EXPECT_EQ(boxes.Script().Shown().value(0).Caption, "Save Document");
        EXPECT_EQ(boxes.Script().Shown().value(0).Flags & 0xFFF, mbYesNoCancel | mbIconQuestion);
        EXPECT_EQ(Doc().Words.Count() == 0, c.replaced);
        EXPECT_EQ(QFileInfo::exists(target), c.written);
        FreeDocEditor();
    }
}

TEST_F(FileCommandsTest, SaveWritesTheNamedFileAndTellsSo)
{
    const QString path = WriteDocument("a.bwdoc", 3);
    Editor().LoadDocumentFile(path, true);
    AddPlainWords(1);
    Doc().SetSaved(false);
    GetOptions()->SetLastBWDocFolder(QString());
    Trigger("actFileSave");
    EXPECT_TRUE(Doc().Saved);
    EXPECT_EQ(StatusPanel(0), " Document saved.");
    TBWDocument reread;
    ASSERT_TRUE(reread.LoadFromFile(path, true));
    EXPECT_EQ(reread.Words.Count(), 4);
    EXPECT_EQ(Editor().CurrentFileName, path);
    EXPECT_EQ(Editor().RecentFiles.Strings(0), path);
    EXPECT_EQ(GetOptions()->LastBWDocFolder, m_files.path());
}

TEST_F(FileCommandsTest, SaveWithoutANameAsksForOneAndTheDocumentTakesIt)
{
    AddUnsavedWords(2);
    GetOptions()->SetLastBWDocFolder(m_files.path());
    const QString path = m_files.filePath("new.bwdoc");
    TScopedFileDialogScript dialogs({path});
    Trigger("actFileSave");
    ASSERT_EQ(dialogs.Script().Requests().size(), 1);
    const TFileDialogRequest& request = dialogs.Script().Requests()[0];
    EXPECT_EQ(request.Kind, fdSaveFile);
    EXPECT_EQ(request.Title, "Save");
    EXPECT_EQ(request.Filter, "Brushwell Document (*.bwdoc)|*.bwdoc");
    EXPECT_EQ(request.DefaultSuffix, "bwdoc");
    EXPECT_TRUE(request.ConfirmOverwrite);
    EXPECT_EQ(request.InitialFolder, m_files.path());
    EXPECT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(Doc().FileName, path);
    EXPECT_EQ(Editor().windowTitle(), "new.bwdoc");
}

TEST_F(FileCommandsTest, SaveAsProposesTheFileNameAndWritesNoStatusMessage)
{
    Editor().LoadDocumentFile(WriteDocument("first.bwdoc", 2), true);
    const QString second = m_files.filePath("second.bwdoc");
    TScopedFileDialogScript dialogs({second});
    Trigger("actFileSaveAs");
    EXPECT_EQ(dialogs.Script().Requests().value(0).FileName, "first.bwdoc");
    EXPECT_EQ(Doc().FileName, second);
    EXPECT_EQ(Editor().CurrentFileName, second);
    EXPECT_EQ(Editor().RecentFiles.Texts().mid(0, 2), QStringList({second, m_files.filePath("first.bwdoc")}));
    EXPECT_EQ(StatusPanel(0), "Document words: 2");
}

// A save into a folder that cannot be written, on a full disk (the folder's
// rights do not hold for root): the old file stays whole, the user sees
// why, and the window will not close over the unsaved work.
TEST_F(FileCommandsTest, AFailedSaveKeepsTheOldFileAndIsReported)
{
    const QString path = WriteDocument("a.bwdoc", 2);
    const QByteArray before = ReadBytes(path);
    Editor().LoadDocumentFile(path, true);
    AddPlainWords(3);
    Doc().SetSaved(false);
    QFile::setPermissions(m_files.path(), QFile::ReadOwner | QFile::ExeOwner);
    {
        TFileSizeLimit fullDisk(100);
        ASSERT_TRUE(fullDisk.IsSet());
        TScopedMessageBoxScript boxes({idOk, idYes, idOk});
        Trigger("actFileSave");
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_EQ(boxes.Script().Shown()[0].Caption, "File Save Error");
        // The box names the file, then says why.
        const QString told = boxes.Script().Shown()[0].Text;
        EXPECT_TRUE(told.startsWith("Sorry your document could not be saved\n\n" + path + "\n\n"))
            << told.toStdString();
        EXPECT_GT(told.size(), 45 + path.size());
        EXPECT_FALSE(Doc().Saved);
        EXPECT_NE(StatusPanel(0), " Document saved.");
        // Exit, answered Yes: the save fails again and the window stays.
        Trigger("actExit");
        EXPECT_TRUE(DocEditorExists());
        EXPECT_EQ(boxes.Script().Shown().size(), 3);
    }
    QFile::setPermissions(m_files.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(FileCommandsTest, CloseFollowsTheAnswer)
{
    struct Case {
        const char* name;
        QList<int> answers;
        QString saveAs;
        bool replaced;
        int boxes;
        QString lastCaption;
    };
    const QString target = m_files.filePath("closed.bwdoc");
    const Case cases[] = {
        // No is the answer: the question comes once.
        {"no", {idNo}, QString(), true, 1, "Save Document"},
        {"yes, saved", {idYes}, target, true, 1, "Save Document"},
        // The Save As dialog cancelled: no box says the save failed.
        {"yes, save cancelled", {idYes}, QString(), false, 1, "Save Document"},
        {"cancel", {idCancel}, QString(), false, 1, "Save Document"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AddUnsavedWords(2);
        TScopedMessageBoxScript boxes(c.answers);
        TScopedFileDialogScript dialogs(c.answers.first() == idYes ? QStringList{c.saveAs} : QStringList{});
        Trigger("actFileClose");
        EXPECT_EQ(Doc().Words.Count() == 0, c.replaced);
        EXPECT_EQ(boxes.Script().Shown().size(), c.boxes);
        EXPECT_EQ(boxes.Script().Shown().last().Caption, c.lastCaption);
        FreeDocEditor();
    }
}

TEST_F(FileCommandsTest, CloseOnASavedDocumentStartsANewOne)
{
    Editor().LoadDocumentFile(WriteDocument("a.bwdoc", 3), true);
    Trigger("actFileClose");
    EXPECT_EQ(Doc().Words.Count(), 0);
    EXPECT_TRUE(Doc().FileName.isEmpty());
}

TEST_F(FileCommandsTest, ExitClosesTheWindowUnlessTheQuestionIsCancelled)
{
    AddUnsavedWords(1);
    {
        TScopedMessageBoxScript boxes({idCancel});
        Trigger("actExit");
    }
    EXPECT_TRUE(DocEditorExists());
    {
        TScopedMessageBoxScript boxes({idNo});
        Trigger("actExit");
    }
    EXPECT_FALSE(DocEditorExists());
    // The window freed the documents: the next one starts empty.
    EXPECT_EQ(Doc().Words.Count(), 0);
}

TEST_F(FileCommandsTest, NewFromTheClipboardStopsWhenTheDocumentIsKept)
{
    AddUnsavedWords(2);
    Doc().AddRestorePoint();
    const int history = Doc().RestorePoints.Count();
    TScopedMessageBoxScript boxes({idCancel});
    Trigger("actFileNewPasteCheck");
    EXPECT_EQ(Doc().Words.Count(), 2);
    EXPECT_EQ(Doc().RestorePoints.Count(), history);
}

}  // namespace
