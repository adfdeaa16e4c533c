// Restoring the dictionary while the editor holds an unsaved document: the
// program ends without its close steps, so the editor's save question
// comes first, and Cancel there keeps the dictionary as it is. A restore
// that goes on ends the event loop: it runs inside one, so that the loops
// of later tests run again.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "dictionary/file/DictionaryFileFormat.h"
#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/window/EditorServices.h"
#include "platform/files/ZipArchive.h"
#include "tests/shell/dictcommands/DictCommandsFixture.h"

namespace {

class RestoreWithOpenDocumentTest : public DictCommandsTest {
protected:
    void TearDown() override
    {
        FreeDocEditor();
        DictCommandsTest::TearDown();
    }

    // The main window with the editor open on a changed document, and an
    // archive of the dictionary file.
    TMainForm& StartWithChangedDocument()
    {
        TMainForm& form = StartResults();
        InstallDocEditorServices();
        GetDocEditor();
        GetCurrentDocument()->Saved = false;
        QString error;
        EXPECT_TRUE(WriteZipArchive(m_zip, {{MainDictFileName, FileBytes(m_user + MainDictFileName)}}, error));
        return form;
    }

    QTemporaryDir m_archives;
    const QString m_zip = m_archives.filePath("backup.zip");
};

TEST_F(RestoreWithOpenDocumentTest, CancelAtTheDocumentsSaveQuestionKeepsTheDictionary)
{
    TMainForm& form = StartWithChangedDocument();
    TScopedFileDialogScript dialogs({m_zip});
    TScopedMessageBoxScript boxes({idOk, idCancel});
    form.actRestoreDict->trigger();
    EXPECT_EQ(boxes.Script().ShownCaptions(), QStringList({"Restore Dictionary", "Save Document"}));
    EXPECT_EQ(boxes.Script().Shown().value(1).Text, "Do you wish to save the current document?");
    EXPECT_FALSE(QFile::exists(m_user + "MainDict.bak"));
    EXPECT_TRUE(DocEditorExists());
}

TEST_F(RestoreWithOpenDocumentTest, NoAtTheDocumentsSaveQuestionGoesOnWithTheRestore)
{
    TMainForm& form = StartWithChangedDocument();
    TScopedFileDialogScript dialogs({m_zip});
    TScopedMessageBoxScript boxes({idOk, idNo, idOk});
    QTimer::singleShot(0, &form, [&form] { form.actRestoreDict->trigger(); });
    QTimer hang;   // a restore that does not end the loop
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    hang.start(20000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_EQ(boxes.Script().ShownCaptions(), QStringList({"Restore Dictionary", "Save Document", "Restore Completed"}));
    EXPECT_TRUE(QFile::exists(m_user + "MainDict.bak"));
}

}  // namespace
