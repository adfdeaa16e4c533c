// The file commands: the dialogs' filters, proposed names and folders;
// importing (the index lists marked stale), exporting, saving, and the
// backup with its save question and messages.
#include <QDir>
#include <QListView>
#include <QPushButton>
#include <QTemporaryDir>

#include "dictionary/dialogs/ExportForm.h"
#include "dictionary/dialogs/ImportForm.h"
#include "dictionary/file/DictionaryFileFormat.h"
#include "platform/files/TextFile.h"
#include "platform/files/ZipArchive.h"
#include "tests/shell/dictcommands/DictCommandsFixture.h"

namespace {

// The time the fixture's clock is fixed at, as it appears in proposed file names. Dots separate
// the digits of the time, since a colon is not allowed in Windows file names.
const QString Stamp = u"2024.03.05 14.07.09"_qs;

// The archive's member names, and the bytes of its first member.
QStringList Members(const QString& zip, QByteArray& first)
{
    // An archive that cannot be opened gives an empty list and leaves first untouched, so the
    // comparison with the expected name fails.
    TZipReader reader;
    if (!reader.Open(zip))
        return {};
    reader.ReadMember(0, first, 100'000'000);
    return reader.MemberNames();
}

}  // namespace

TEST_F(DictCommandsTest, FileDialogsShowTheirFiltersNamesAndLastFolders)
{
    TMainForm& form = StartResults();
    QTemporaryDir exports;
    QTemporaryDir backups;
    GetOptions()->SetLastExportFolder(exports.path());
    GetOptions()->SetLastBackupFolder(backups.path());
    // With unsaved changes the backup would first ask whether to save, and no answer to that is
    // scripted here.
    GetDictionary()->Saved = true;
    // Each empty name is a cancelled dialog, one for each command.
    TScopedFileDialogScript dialogs({"", "", "", ""});
    // The requests are recorded in this order, and the indexes used below rely on it.
    for (QAction* action : {form.actFileImport, form.actFileExport, form.actBackupDict, form.actRestoreDict})
        action->trigger();
    const QList<TFileDialogRequest>& seen = dialogs.Script().Requests();
    ASSERT_EQ(seen.size(), 4);
    const TFileDialogRequest& import = seen[0];
    EXPECT_EQ(import.Kind, fdOpenFile);
    // Import shares the export folder and proposes no file name.
    EXPECT_EQ(QStringList({import.Title, import.AcceptText, import.InitialFolder, import.FileName}),
              QStringList({"Import", "Import", exports.path(), ""}));
    EXPECT_EQ(import.Filter, u"Import Files (*.bwx; *.u8; *.txt)|*.bwx;*.u8;*.txt|Brushwell Import Files (*.bwx)|"
                             "*.bwx|CEDICT Files (*.u8)|*.u8|Plain Text Files (*.txt)|*.txt"_qs);
    const TFileDialogRequest& exportTo = seen[1];
    EXPECT_EQ(exportTo.Kind, fdSaveFile);
    EXPECT_EQ(QStringList({exportTo.Title, exportTo.InitialFolder, exportTo.FileName, exportTo.DefaultSuffix}),
              QStringList({"Export", exports.path(), "Brushwell Export " + Stamp + ".txt", "txt"}));
    EXPECT_TRUE(exportTo.ConfirmOverwrite);
    EXPECT_EQ(exportTo.Filter, u"Export Files (*.txt;*.u8;*.bwx;)|*.txt;*.u8;*.bwx;|Plain Text Files (*.txt)|*.txt|"
                               "CEDICT Files (*.u8)|*.u8|Brushwell Export Files (*.bwx)|*.bwx"_qs);
    const TFileDialogRequest& backup = seen[2];
    EXPECT_EQ(backup.Kind, fdSaveFile);
    // Backup proposes a name with the time in it, so that two backups do not propose the same
    // file; restore below starts in the same folder with no name.
    EXPECT_EQ(QStringList({backup.InitialFolder, backup.FileName, backup.Filter}),
              QStringList({backups.path(), "Brushwell Dictionary " + Stamp + ".zip", "Zip Files (*.zip)|*.zip"}));
    EXPECT_TRUE(backup.ConfirmOverwrite);
    const TFileDialogRequest& restore = seen[3];
    EXPECT_EQ(restore.Kind, fdOpenFile);
    EXPECT_EQ(QStringList({restore.Title, restore.AcceptText, restore.InitialFolder, restore.FileName, restore.Filter}),
              QStringList({"Restore", "Restore", backups.path(), "", "Zip Files (*.zip)|*.zip"}));
    // Cancelled dialogs store no folder.
    EXPECT_EQ(GetOptions()->LastExportFolder, exports.path());
    EXPECT_EQ(GetOptions()->LastBackupFolder, backups.path());
}

TEST_F(DictCommandsTest, ImportRunsOnTheChosenFileStoresItsFolderAndMarksTheListsStale)
{
    TMainForm& form = StartResults();
    QTemporaryDir folder;
    const QString file = folder.filePath("new words.u8");
    // 行 has no entry yet, so the import must append one, and the check below finds it as the last
    // entry.
    ASSERT_TRUE(WriteTextFileLines(file, {u"行 行 [xing2] /to walk/"_qs}));
    // Showing a tab builds its list. The reading list is enabled only while it is current, so it
    // must be enabled here for its going grey to prove anything.
    form.pgcWordLists->setCurrentIndex(0);
    form.pgcWordLists->setCurrentIndex(1);   // both lists built
    ASSERT_TRUE(form.sgRomList->isEnabled());
    TScopedFileDialogScript dialogs({file});
    TScopedMessageBoxScript boxes({idYes, idNo});   // the import's language question and "Save?"
    QString loaded;
    AnswerNextDialog<TfrmImport>([&loaded](TfrmImport* dialog) {
        // Read before the import starts: the dialog must open with the chosen file filled in.
        loaded = dialog->edtFileName->text();
        dialog->btnImport->click();
    });
    form.actFileImport->trigger();
    EXPECT_EQ(loaded, file);
    EXPECT_EQ(GetDictionary()->GetSimplified(GetDictionary()->GetEntryCount()), u"行"_qs);
    EXPECT_EQ(GetOptions()->LastExportFolder, folder.path());
    EXPECT_FALSE(form.sgRomList->isEnabled()) << "the reading list was not marked stale";
}

TEST_F(DictCommandsTest, ExportOpensItsDialogOnTheChosenFileAndStoresItsFolder)
{
    TMainForm& form = StartResults();
    QTemporaryDir folder;
    const QString file = folder.filePath("entries.txt");
    TScopedFileDialogScript dialogs({file});
    QString shown;
    // The export itself is cancelled, yet the folder is stored: choosing the file is enough.
    AnswerNextDialog<TfrmExport>([&shown](TfrmExport* dialog) {
        shown = dialog->edtFileName->text();
        dialog->btnCancel->click();
    });
    form.actFileExport->trigger();
    EXPECT_EQ(shown, file);
    EXPECT_EQ(GetOptions()->LastExportFolder, folder.path());
}

TEST_F(DictCommandsTest, SaveIsEnabledByUnsavedChangesAndWritesTheFile)
{
    TMainForm& form = StartResults();
    const QString main = m_user + MainDictFileName;
    // Set by hand to give a clean starting point; adding the word below must clear it again.
    GetDictionary()->Saved = true;
    form.UpdateActions();
    EXPECT_FALSE(form.actFileSave->isEnabled());
    AddWords(*GetDictionary(), {{u"们"_qs, u"們"_qs, u"men5"_qs, u"mun4"_qs, {Def("plural marker")}}});
    form.UpdateActions();
    ASSERT_TRUE(form.actFileSave->isEnabled());
    // Read after the word was added and before the save, so a difference can only come from the
    // save command.
    const QByteArray before = FileBytes(main);
    form.actFileSave->trigger();
    EXPECT_TRUE(GetDictionary()->Saved);
    EXPECT_NE(FileBytes(main), before);
}

// The backup archives the file on disk: "Yes" saves the changes into it
// first, "No" archives the file as it was, "Cancel" ends the command.
TEST_F(DictCommandsTest, BackupAsksToSaveArchivesTheFileOnDiskAndTellsTheOutcome)
{
    TMainForm& form = StartResults();
    const QString main = m_user + MainDictFileName;
    QTemporaryDir folder;
    // Each case adds a word of its own, so there is an unsaved change to ask about whatever the
    // case before it did. "No" leaves the dictionary unsaved, and so does "Cancel".
    const struct {
        const char* Name;
        int Answer;
        bool Archived;
        bool SavedAfter;
        TFixtureWord Change;
    } cases[] = {
        {"yes", idYes, true, true, {u"们"_qs, u"們"_qs, u"men5"_qs, u"mun4"_qs, {Def("plural marker")}}},
        {"no", idNo, true, false, {u"行"_qs, u"行"_qs, u"xing2"_qs, u"hang4"_qs, {Def("to walk")}}},
        {"cancel", idCancel, false, false, {u"儿"_qs, u"兒"_qs, u"er2"_qs, u"ji4"_qs, {Def("son")}}},
    };
    for (const auto& c : cases) {
        AddWords(*GetDictionary(), {c.Change});
        ASSERT_FALSE(GetDictionary()->Saved);
        // The file without the new word, the state that "No" has to archive.
        const QByteArray onDisk = FileBytes(main);
        const QString zip = folder.filePath(QLatin1String(c.Name) + u".zip"_qs);
        // "Cancel" must end the command before the file dialog, so no answer is scripted for one.
        TScopedFileDialogScript dialogs(c.Archived ? QStringList{zip} : QStringList{});
        // The first answer is for the save question, the second for the message about the outcome,
        // which the cancelled case never reaches.
        TScopedMessageBoxScript boxes({c.Answer, idOk});
        form.actBackupDict->trigger();
        const auto& shown = boxes.Script().Shown();
        ASSERT_GE(shown.size(), 1) << c.Name;
        EXPECT_EQ(shown[0].Text, u"Do you wish to save the dictionary?"_qs);
        EXPECT_EQ(shown[0].Caption, u"Save Dictionary"_qs);
        // The low byte holds the buttons and the icon; the default button lies above it.
        EXPECT_EQ(shown[0].Flags & 0xFF, mbYesNoCancel | mbIconQuestion);
        EXPECT_EQ(GetDictionary()->Saved, c.SavedAfter) << c.Name;
        EXPECT_EQ(QFile::exists(zip), c.Archived) << c.Name;
        if (!c.Archived) {
            EXPECT_EQ(shown.size(), 1);
            continue;
        }
        QByteArray member;
        EXPECT_EQ(Members(zip, member), QStringList{MainDictFileName}) << c.Name;
        // After "Yes" the file on disk already has the new word when it is archived. After "No"
        // the archive must match the bytes read before the command.
        EXPECT_EQ(member, c.Answer == idYes ? FileBytes(main) : onDisk) << c.Name;
        // Guards the check above: after "Yes" the save must have changed the file, and after "No"
        // the member must not be empty.
        EXPECT_NE(member, c.Answer == idYes ? onDisk : QByteArray()) << c.Name;
        ASSERT_EQ(shown.size(), 2);
        EXPECT_EQ(shown[1].Text, u"Backup copy created successfully"_qs);
        EXPECT_EQ(shown[1].Caption, u"Backup Completed"_qs);
        // The mask covers the icon too, so this also says that the message has none.
        EXPECT_EQ(shown[1].Flags & 0xFF, mbOk);
        EXPECT_EQ(GetOptions()->LastBackupFolder, folder.path());
    }
}

TEST_F(DictCommandsTest, AFailedBackupIsToldAndStoresNoFolder)
{
    TMainForm& form = StartResults();
    GetDictionary()->Saved = true;
    QTemporaryDir folder;
    GetOptions()->SetLastBackupFolder(folder.path());
    // The folders in this path do not exist, so the archive cannot be created there.
    TScopedFileDialogScript dialogs({folder.filePath("no/such/folder/backup.zip")});
    TScopedMessageBoxScript boxes({idOk});
    form.actBackupDict->trigger();
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_EQ(boxes.Script().Shown()[0].Text, u"Sorry, backup copy could not be created"_qs);
    EXPECT_EQ(boxes.Script().Shown()[0].Caption, u"Backup Failed"_qs);
    EXPECT_EQ(boxes.Script().Shown()[0].Flags & 0xFF, mbOk | mbIconWarning);
    // Still the folder set above and not that of the chosen path: it is stored only after a backup
    // that worked.
    EXPECT_EQ(GetOptions()->LastBackupFolder, folder.path());
}
