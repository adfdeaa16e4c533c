// Restoring the dictionary from a backup archive. A successful restore
// ends the event loop, after which every later loop of the process ends at
// once: each case runs in a process of its own.
#include <QCoreApplication>
#include <QTemporaryDir>
#include <QTimer>

#include "dictionary/file/DictionaryFileFormat.h"
#include "platform/files/ZipArchive.h"
#include "tests/shell/dictcommands/DictCommandsFixture.h"

class RestoreTest : public DictCommandsTest {
protected:
    // An archive of the fixture's dictionary file; then the file on disk
    // gains a word, and the dictionary in memory an unsaved change.
    QString BackUpThenChange()
    {
        const QString zip = m_archives.filePath("backup.zip");
        EXPECT_TRUE(WriteZipArchive(zip, {{MainDictFileName, FileBytes(m_user + MainDictFileName)}}, m_error));
        AddWords(*GetDictionary(), {{u"们"_qs, u"們"_qs, u"men5"_qs, u"mun4"_qs, {Def("plural marker")}}});
        EXPECT_TRUE(GetDictionary()->SaveDictionary(false));
        AddWords(*GetDictionary(), {{u"行"_qs, u"行"_qs, u"xing2"_qs, u"hang4"_qs, {Def("to walk")}}});
        return zip;
    }

    QTemporaryDir m_archives;
    QString m_error;
};

TEST_F(RestoreTest, ARestoreEndsTheProgramWithoutTheSaveQuestionAndTheNextStartLoadsIt)
{
    TMainForm& form = StartResults();
    const int entries = GetDictionary()->GetEntryCount();
    const QString zip = BackUpThenChange();
    ASSERT_FALSE(GetDictionary()->Saved);
    TScopedFileDialogScript dialogs({zip});
    TScopedMessageBoxScript boxes({idOk, idOk});
    QTimer::singleShot(0, &form, [&form] { form.actRestoreDict->trigger(); });
    // A restore that does not end the loop ends it here. The timer goes with
    // the test: left running, it would end a later test's dialog and, with
    // no loop running, every dialog after it.
    QTimer hang;
    hang.setSingleShot(true);
    QObject::connect(&hang, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    hang.start(20000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    const auto& shown = boxes.Script().Shown();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0].Caption, u"Restore Dictionary"_qs);
    EXPECT_EQ(shown[0].Text, u"The current Brushwell dictionary will be replaced by the backup copy."_qs);
    EXPECT_EQ(shown[0].Flags & 0xFF, mbOkCancel | mbIconWarning);
    EXPECT_EQ(MessageBoxDefaultResult(shown[0].Flags), idCancel);
    EXPECT_EQ(shown[1].Caption, u"Restore Completed"_qs);
    EXPECT_EQ(shown[1].Text, u"Backup copy restored successfully. Brushwell will now be closed.\r"
                             "Please reopen Brushwell to use the restored dictionary."_qs);
    EXPECT_EQ(shown[1].Flags & 0xFF, mbOk);
    EXPECT_EQ(GetOptions()->LastBackupFolder, m_archives.path());
    EXPECT_TRUE(form.close());   // no save question: the script has no answer left
    EXPECT_TRUE(QFile::exists(m_user + u"MainDict.bak"_qs));

    m_form.reset();
    FreeSingleObjects();
    Start();
    EXPECT_EQ(GetDictionary()->GetEntryCount(), entries);
    for (int entry = 1; entry <= GetDictionary()->GetEntryCount(); ++entry)
        EXPECT_NE(GetDictionary()->GetSimplified(entry), u"们"_qs) << "the file saved after the backup was loaded";
}

TEST_F(RestoreTest, ACancelledOrFailedRestoreKeepsTheDictionary)
{
    TMainForm& form = StartResults();
    const QString main = m_user + MainDictFileName;
    const QString zip = BackUpThenChange();
    const QString foreign = m_archives.filePath("foreign.zip");
    ASSERT_TRUE(WriteZipArchive(foreign, {{u"notes.txt"_qs, "not a dictionary"}}, m_error));
    const QString notZip = m_archives.filePath("notes.zip");
    QFile text(notZip);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("These are my notes, not an archive.\n");
    text.close();
    const QString damaged = m_archives.filePath("damaged.zip");
    QByteArray bytes = FileBytes(main);
    bytes[bytes.size() / 2] = char(bytes[bytes.size() / 2] ^ 0x55);
    ASSERT_TRUE(WriteZipArchive(damaged, {{MainDictFileName, bytes}}, m_error));
    const QByteArray before = FileBytes(main);
    // A file that is no backup copy is refused with the reason before any
    // question: neither "will be replaced" nor the editor's save question.
    const struct {
        const char* Name;
        QString Archive;
        QList<int> Answers;
        QString Reason;   // empty: cancelled at the question
    } cases[] = {
        {"cancelled", zip, {idCancel}, QString()},
        {"not a zip archive", notZip, {idOk}, u"Not a zip archive."_qs},
        {"no dictionary in it", foreign, {idOk}, u"The archive holds no dictionary file."_qs},
        {"a damaged dictionary in it", damaged, {idOk}, u"The dictionary file in the archive is damaged."_qs},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        m_editor.Calls.clear();
        TScopedFileDialogScript dialogs({c.Archive});
        TScopedMessageBoxScript boxes(c.Answers);
        form.actRestoreDict->trigger();
        const auto& shown = boxes.Script().Shown();
        ASSERT_EQ(shown.size(), c.Answers.size());
        if (!c.Reason.isEmpty()) {
            EXPECT_EQ(shown.last().Caption, u"Restore Failed"_qs);
            EXPECT_EQ(shown.last().Text,
                      u"Sorry, backup copy could not be restored. The existing dictionary has been retained.\n\n"_qs
                          + c.Reason);
            EXPECT_EQ(shown.last().Flags & 0xFF, mbOk | mbIconWarning);
            EXPECT_FALSE(m_editor.Calls.contains(u"QuerySave"_qs));
        }
        EXPECT_EQ(FileBytes(main), before);
        EXPECT_FALSE(QFile::exists(m_user + u"MainDict.bak"_qs));
        EXPECT_FALSE(GetDictionary()->Saved);
    }
}
