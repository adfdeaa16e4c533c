// Where the editor's Save, Save As and export dialogs start and the name
// they offer: a saved document's own folder and name (a Chinese folder
// too), a new document's the user's documents folder, never the folder
// the program was started from or the one of the last import.
#include <gtest/gtest.h>

#include <QDir>

#include "foundation/settings/Options.h"
#include "tests/editor/EditorFixture.h"
#include "tests/support/DesktopEntries.h"

using namespace Qt::StringLiterals;

namespace {

class DocDialogFoldersTest : public EditorTest {};

TEST_F(DocDialogFoldersTest, EachDialogStartsInTheDocumentsFolderWithItsName)
{
    TTestDesktop desktop;
    const QString documents = m_files.filePath(u"我的文档"_s);
    const QString missing = m_files.filePath(u"没有的文档"_s);
    const QString lesson = m_files.filePath(u"课文"_s);
    const QString elsewhere = m_files.filePath(u"last-import"_s);
    for (const QString& folder : {documents, lesson, elsewhere})
        ASSERT_TRUE(QDir().mkpath(folder));
    const QString document = WriteDocument(u"课文/第一课.bwdoc"_s, 3);
    const struct {
        const char* Name;
        const char* Action;
        QString Documents;   // the desktop's documents folder
        bool NewDocument;
        QString Folder;
        QString FileName;
    } cases[] = {
        {"save", "actFileSave", documents, true, documents, QString()},
        {"save without a documents folder", "actFileSave", missing, true, QDir::homePath(), QString()},
        {"save as", "actFileSaveAs", documents, false, lesson, u"第一课.bwdoc"_s},
        {"pdf", "actFileExportToPDF", documents, false, lesson, u"第一课 (CHS-Pi).pdf"_s},
        {"html", "actFileExportToHTML", documents, false, lesson, u"第一课 (CHS-Pi).html"_s},
        {"docx", "actFileExportToDocx", documents, false, lesson, u"第一课 (CHS-Pi).docx"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TTestDesktop::Write(desktop.Config() + u"/user-dirs.dirs"_s,
                            "XDG_DOCUMENTS_DIR=\"" + c.Documents.toUtf8() + "\"\n");
        if (c.NewDocument)
            AddUnsavedWords(2);
        else
            Editor().LoadDocumentFile(document, true);
        // Nothing remembered yet: the settings read a documents folder
        // that is not there. A saved document's differs from the folders
        // the user chose last.
        GetOptions()->LastBWDocFolder = c.NewDocument ? missing : elsewhere;
        GetOptions()->SetLastExportFolder(elsewhere);
        Doc().SetOutputMonoColor(ColorUnset);
        Editor().UpdateActionStates();
        TScopedFileDialogScript dialogs({QString()});   // cancelled
        Trigger(c.Action);
        ASSERT_EQ(dialogs.Script().Requests().size(), 1);
        EXPECT_EQ(dialogs.Script().Requests()[0].InitialFolder, c.Folder);
        EXPECT_EQ(dialogs.Script().Requests()[0].FileName, c.FileName);
        FreeDocEditor();
    }
}

}  // namespace
