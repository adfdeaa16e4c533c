/*
 * Saves, loads, backs up and restores whole dictionaries, and checks both the files on disk and
 * what the dictionary reports about them. Typically a test fills and saves one dictionary, changes
 * or damages its files, and loads them into a second one, so that the result comes from disk and
 * not from memory. The folders, the options and the recording main form are global state the
 * dictionary works with; the fixture sets them up before a test and withdraws them after it.
 * Message boxes are answered by scripts, which have to be in scope while the dictionary may show
 * one.
 */
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/file/DictionaryFileCodec.h"
#include "dictionary/file/DictionaryFileFormat.h"
#include "dictionary/file/DictionaryPrefetch.h"
#include "dictionary/store/RecordLayout.h"
#include "dictionary/dialogs/ProgressForm.h"
#include "foundation/Global.h"
#include "foundation/desktop/MainFormServices.h"
#include "foundation/settings/Options.h"
#include "tests/dictionary/ScopedDataFolders.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/ScriptedMessageBox.h"
#include "tests/dictionary/RecordingMainForm.h"
#include "tests/support/FileSizeLimit.h"

namespace {

// Both written forms get the same text and the Cantonese is fixed, so entries differ just by
// headword, pinyin and rank.
TChinWordData Word(const QString& simplified, const QString& pinyin, qint32 rank)
{
    TChinWordData word;
    word.Simplified = simplified;
    word.Traditional = simplified;
    word.Pinyin = pinyin;
    word.Cantonese = "jyu4";
    word.Rank = rank;
    return word;
}

class DictionaryFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetMainFormServices(&m_mainForm);
        TBWOptions* options = GetOptions();
        // Together these two settings send saves to the user folder, where the tests look for the
        // files.
        options->UserFolderAllowed = true;
        options->SaveToSharedAtStart = false;
    }
    void TearDown() override
    {
        // The pointer refers to a member of this fixture, so it has to be withdrawn before the
        // fixture is destroyed.
        SetMainFormServices(nullptr);
        FinalizeProgressForm();
        FreeOptions();
    }

    // Gives three entries with three definitions: two for the first entry, one for the second and
    // none for the third. Extra entries carry one definition each and take ranks from 4 on, so the
    // ranks run without a gap.
    static void Fill(TDictionary& dict, int extraEntries = 0)
    {
        dict.Languages = {"English=1", "Deutsch=2"};
        dict.PartsOfSpeech = {"- (-)=0", "noun (n)=1"};
        dict.Categories = {"- (-)=0"};
        dict.StoreWord(-1, Word(u"中国"_qs, "zhong1 guo2", 1), 1, false, 0, {Def("China"), Def("China", 2)});
        dict.StoreWord(-1, Word(u"鱼"_qs, "yu2", 2), 1, false, 0, {Def("fish")});
        dict.StoreWord(-1, Word(u"的"_qs, "de5", 3), 1, false, 0, {});
        for (int i = 0; i < extraEntries; ++i)
            dict.StoreWord(-1, Word(QString(QChar(0x4E00 + i)), "yi1", 4 + i), 1, false, 0,
                           {Def(QString("meaning number %1").arg(i))});
    }

    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The function returns void because ASSERT_TRUE needs it. A failure there leaves just this
    // function, and the test goes on. The file is closed on return, so the bytes are on disk for
    // the next load.
    static void Put(const QString& path, const QByteArray& bytes)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QString User(const QString& name) const { return UserFolder + name; }

    // Fills and saves Dict; returns the file written.
    QByteArray SaveFilled(TDictionary& dict, int extraEntries = 0)
    {
        Fill(dict, extraEntries);
        // EXPECT is used since the function returns a value. The bytes returned are what later
        // checks compare the file with.
        EXPECT_TRUE(dict.SaveDictionary(false));
        return Contents(User(MainDictFileName));
    }
    // Writes Dict's store as it stands, ranks and all, as the main file
    // (a save would renumber the ranks first); one definition per entry.
    void WriteStoreAsIs(TDictionary& dict, int entries) const
    {
        // Goes straight to the codec, past SaveDictionary. Both counts are the number of entries,
        // which holds only when each has exactly one definition.
        TDictionaryFileContent content;
        content.Languages = dict.Languages;
        content.EntryCount = entries;
        content.DefinitionCount = entries;
        content.Store = dict.StoreBytes().toByteArray();
        QFile file(User(MainDictFileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(WriteDictionaryFile(file, content), dwsWritten);
    }
    static void AddWord(TDictionary& dict)
    {
        dict.StoreWord(-1, Word(u"新"_qs, "xin1", 9), 1, false, 0, {Def("new")});
    }
    void DamageMain() const
    {
        QByteArray damaged = Contents(User(MainDictFileName));
        // The last 4 bytes of the file are the checksum, so this byte lies 16 bytes before the end
        // of the store. The lengths stay right and just the final checksum fails, so the store can
        // still be read. Calling this twice would undo the damage.
        damaged[damaged.size() - 20] ^= 0x08;   // inside the store
        Put(User(MainDictFileName), damaged);
    }

    TScopedDataFolders m_folders;
    TRecordingMainForm m_mainForm;
};

TEST_F(DictionaryFileTest, SaveAndLoadRoundTripByteForByte)
{
    TDictionary original;
    Fill(original);
    ASSERT_TRUE(original.SaveDictionary(false));
    EXPECT_TRUE(original.Saved);
    const QByteArray first = Contents(User(MainDictFileName));

    TDictionary loaded;
    ASSERT_TRUE(loaded.LoadDictionary());
    EXPECT_TRUE(loaded.Saved);
    EXPECT_EQ(loaded.Languages, original.Languages);
    EXPECT_EQ(loaded.PartsOfSpeech, original.PartsOfSpeech);
    ASSERT_EQ(loaded.GetEntryCount(), 3);
    EXPECT_EQ(loaded.GetSimplified(1), u"中国"_qs);
    EXPECT_EQ(loaded.GetPinyin(2), "yu2");
    EXPECT_EQ(loaded.GetDefinitionCount(0), 3);
    EXPECT_EQ(loaded.CountEntryDefinitions(3), 0);   // a headword without definitions survives

    ASSERT_TRUE(loaded.SaveDictionary(false));
    // A load followed by a save without a change has to reproduce the file. This second save also
    // turns the first file into the backup, so the two are equal.
    EXPECT_EQ(Contents(User(MainDictFileName)), first);
    EXPECT_EQ(Contents(User(BackupDictFileName)), first);
}

TEST_F(DictionaryFileTest, LoadingRenumbersRanksAndLeavesTheDictionaryUnsaved)
{
    TDictionary dict;
    dict.Languages = {"English=1"};
    for (int rank : {30, 10, 20})
        dict.StoreWord(-1, Word(QString(QChar(0x4E00 + rank)), "yi1", rank), 1, false, 0, {Def("one")});
    WriteStoreAsIs(dict, 3);

    TDictionary loaded;
    EXPECT_TRUE(loaded.LoadDictionary());
    // Ranks 30, 10 and 20 become 3, 1 and 2: the order stays and the gaps close. The store now
    // differs from the file, which is why the dictionary counts as unsaved.
    EXPECT_EQ(loaded.GetRank(1), 3);
    EXPECT_EQ(loaded.GetRank(2), 1);
    EXPECT_EQ(loaded.GetRank(3), 2);
    EXPECT_FALSE(loaded.Saved);
}

// What a load leaves, for comparing two loads.
struct TLoadedState {
    QByteArray Store;
    bool Saved = false;
    QList<qint32> RankOrder, SimplifiedOrder;
    // The defaulted comparison covers all four members, so a member added later is compared
    // without further work.
    bool operator==(const TLoadedState&) const = default;
};

// Walks both orders from position 1 to the entry count. The lookups may themselves cause an order
// to be built, so a check whether one was already there has to come before this call.
TLoadedState StateOf(TDictionary& dict)
{
    TLoadedState state{dict.StoreBytes().toByteArray(), dict.Saved, {}, {}};
    for (int p = 1; p <= dict.GetEntryCount(); ++p) {
        state.RankOrder << dict.EntryAtSortPosition(p, soRank);
        state.SimplifiedOrder << dict.EntryAtSortPosition(p, soSimplified);
    }
    return state;
}

// The start runs the load's work on the file read ahead, in a dictionary
// of its own; the load that takes it ends as one that read the file: the
// ranks renumbered and an old "text{notes}" split (the dictionary left
// unsaved), or a clean file taken as it is; the store and orders alike.
TEST_F(DictionaryFileTest, ALoadTakingTheWorkDoneAheadEndsAsAPlainLoad)
{
    TDictionary dict;
    dict.Languages = {"English=1"};
    // The character falls as the rank rises: rank 30 gets 0x4E00, rank 20 gets 0x4E01 and rank 10
    // gets 0x4E02. The rank order and the headword order therefore differ, and mixing them up
    // would show.
    for (int rank : {30, 10, 20})
        dict.StoreWord(-1, Word(QString(QChar(0x4E00 + 3 - rank / 10)), "yi1", rank), 1, false, 0,
                       {Def(rank == 10 ? "one{old note}" : "one")});
    // This is the same headword as the first entry, 0x4E00, so the order by headword has a tie to
    // settle.
    dict.StoreWord(-1, Word(u"一"_qs, "yi2", 40), 1, false, 0, {Def("same")});
    // An old program wrote the note into the text, without the mark of
    // braces that are the text's own.
    QByteArray store = dict.StoreBytes().toByteArray();
    // The search finds where the text starts. Going back by the text's offset within a record
    // gives the start of the record, and adding the offset of the flags gives the byte to change.
    // The text occurs in one definition, so the first match is the right one.
    const qsizetype flags = store.indexOf("one{old note}") - RecordLayout::DefText + RecordLayout::DefFlags;
    // Clears this one flag and leaves the others in the byte as they were.
    store[flags] = char(store[flags] & ~dfBracesInText);
    dict.AssignStore(store);
    WriteStoreAsIs(dict, 4);

    for (const bool needsWork : {true, false}) {
        SCOPED_TRACE(needsWork);
        TDictionary plain;
        // The plain load comes before the prefetch, so it can't pick up the work done ahead and
        // serves as the reference.
        ASSERT_TRUE(plain.LoadDictionary());
        PrefetchMainDictionaryFile({UserFolder, SharedFolder}, &TDictionary::LoadAhead);
        TDictionary ahead;
        ASSERT_TRUE(ahead.LoadDictionary());
        // Checked before StateOf, whose lookups could build the order and hide that the load did
        // not bring it.
        EXPECT_TRUE(ahead.SortIndexes[soSimplified].Built) << "the order made ahead came with the load";
        EXPECT_EQ(ahead.Saved, !needsWork);
        EXPECT_TRUE(StateOf(ahead) == StateOf(plain));
        // Entry 2 was stored with rank 10, the lowest of 30, 10, 20 and 40.
        EXPECT_EQ(ahead.GetRank(2), 1);
        // With value(0) an empty list gives a default definition instead of an access outside the
        // list, so a failure shows up as a wrong note.
        EXPECT_EQ(ahead.DefNotesAt(ahead.ListEntryDefinitions(2).value(0).Offset).trimmed(), u"old note"_qs);
        // The next round loads the file as the first load saved it.
        if (needsWork)
            ASSERT_TRUE(plain.SaveDictionary(false));
    }
}

TEST_F(DictionaryFileTest, TheSettingsChooseTheFolderAndTheLanguageOrder)
{
    TBWOptions* options = GetOptions();
    TDictionary dict;
    Fill(dict);
    // With neither folder open to it, the save has to refuse and must not leave a file behind.
    options->UserFolderAllowed = false;
    EXPECT_FALSE(dict.SaveDictionary(false));
    EXPECT_FALSE(QFile::exists(User(MainDictFileName)));

    options->SaveToSharedAtStart = true;
    options->SharedFolderAllowed = true;
    ASSERT_TRUE(dict.SaveDictionary(false));
    EXPECT_TRUE(QFile::exists(SharedFolder + MainDictFileName));

    // The file lists English first, but the settings name language 2 as the main one. The load has
    // to put the list in the order of the settings and leave the settings themselves alone.
    options->DisplayLanguages = 2;
    options->DefsMainLangID = 2;
    options->DefsSubLangID = 1;
    TDictionary loaded;
    ASSERT_TRUE(loaded.LoadDictionary());
    EXPECT_EQ(loaded.Languages, QStringList({"Deutsch=2", "English=1"}));
    EXPECT_EQ(options->DisplayLanguages, 2);
    EXPECT_EQ(options->DefsMainLangID, 2);
    EXPECT_EQ(options->DefsSubLangID, 1);
}

TEST_F(DictionaryFileTest, WithoutAFileTheDictionaryIsEmptyWithDefaultLists)
{
    TDictionary dict;
    EXPECT_FALSE(dict.LoadDictionary());
    EXPECT_EQ(dict.GetEntryCount(), 0);
    // The lists aren't left empty: a new dictionary starts with one language, and with one entry
    // numbered 0 in each of the other two lists.
    EXPECT_EQ(dict.Languages, QStringList("English=1"));
    EXPECT_EQ(dict.PartsOfSpeech, QStringList("- (-)=0"));
    EXPECT_EQ(dict.Categories, QStringList("- (-)=0"));
}

TEST_F(DictionaryFileTest, ADamagedMainIsReportedAndNotMarkedForSaving)
{
    // With a previous generation that one is loaded; without, the damaged
    // file as read, and nothing asks to save it back.
    for (const bool withBackup : {true, false}) {
        SCOPED_TRACE(withBackup);
        // The second round must not find the backup that the first one left.
        QFile::remove(User(BackupDictFileName));
        TDictionary dict;
        SaveFilled(dict);
        if (withBackup) {
            // The second save moves the first file into the backup, so the main file has 4 entries
            // and the backup 3.
            AddWord(dict);
            ASSERT_TRUE(dict.SaveDictionary(false));
        }
        DamageMain();

        TScopedMessageBoxScript boxes({idOk});
        TDictionary loaded;
        EXPECT_EQ(loaded.LoadDictionary(), withBackup);
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_TRUE(boxes.Script().Shown().first().Text.contains(MainDictFileName));
        EXPECT_EQ(boxes.Script().Shown().first().Text.contains(BackupDictFileName), withBackup);
        // Three entries mean something different in each round. With a backup they show that the
        // backup was loaded and not the main file with its 4; without one they are the damaged
        // file as far as it reads.
        EXPECT_EQ(loaded.GetEntryCount(), 3);
        // If this were false, closing the program could offer to save, and the damaged or older
        // content would go over the main file.
        EXPECT_TRUE(loaded.Saved);
    }
}

// A user dictionary of which nothing can be read: asked once, the damaged
// file is kept aside under a dated name and the shipped dictionary is
// loaded; declined, everything stays. A file damaged in the middle of its
// store is loaded as far as it reads, without the question.
TEST_F(DictionaryFileTest, AnUnreadableDictionaryOffersTheShippedOne)
{
    QByteArray good;
    {
        TDictionary shipped;
        // This save goes to the user folder. Its bytes are then placed in the shared folder as the
        // shipped dictionary and also serve as raw material for the damaged files.
        good = SaveFilled(shipped, 5);   // 8 entries
    }
    ASSERT_TRUE(QDir().mkpath(SharedFolder));
    Put(SharedFolder + MainDictFileName, good);
    const struct {
        const char* Name;
        QByteArray Damaged;
        int Answer;
        int Entries;       // loaded
        bool KeptAside;
    } cases[] = {
        {"truncated", good.left(good.size() / 3), idYes, 8, true},
        {"empty", QByteArray(), idYes, 8, true},
        {"truncated, declined", good.left(100), idNo, 0, false},
    };
    for (const auto& c : cases) {
        // The folder is emptied between cases, so a file put aside in an earlier case can't be
        // counted in this one.
        SCOPED_TRACE(c.Name);
        for (const QString& name : QDir(UserFolder).entryList(QDir::Files))
            QFile::remove(User(name));
        Put(User(MainDictFileName), c.Damaged);
        // The first answer is for the question; the two OKs are for notices that may follow.
        TScopedMessageBoxScript boxes({c.Answer, idOk, idOk});
        TDictionary loaded;
        loaded.LoadDictionary();
        ASSERT_GE(boxes.Script().Shown().size(), 1);
        EXPECT_TRUE(boxes.Script().Shown().first().Text.contains(u"nothing in it could be read"_qs));
        // Accepting gives the 3 + 5 entries of the shipped dictionary; declining gives none.
        EXPECT_EQ(loaded.GetEntryCount(), c.Entries);
        const QStringList aside = QDir(UserFolder).entryList({u"MainDict damaged *.bw1"_qs}, QDir::Files);
        EXPECT_EQ(aside.size(), c.KeptAside ? 1 : 0);
        if (c.KeptAside) {
            // The bytes put aside must be exactly the damaged ones, even when the file was empty,
            // so nothing that might still be recovered is lost.
            EXPECT_EQ(Contents(User(aside.value(0))), c.Damaged);
            EXPECT_FALSE(QFileInfo::exists(User(MainDictFileName)));
        } else {
            EXPECT_EQ(Contents(User(MainDictFileName)), c.Damaged);
            // Declined: told plainly that nothing was loaded.
            ASSERT_EQ(boxes.Script().Shown().size(), 2);
            EXPECT_TRUE(boxes.Script().Shown()[1].Text.contains(u"Restore Dictionary from Backup Copy"_qs));
            EXPECT_FALSE(boxes.Script().Shown()[1].Text.contains(u"as much of it"_qs));
        }
        // Whatever the answer, the shipped file is just read.
        EXPECT_EQ(Contents(SharedFolder + MainDictFileName), good);
    }
    // Damaged in the middle: what can be read is loaded, and nothing asked.
    for (const QString& name : QDir(UserFolder).entryList(QDir::Files))
        QFile::remove(User(name));
    Put(User(MainDictFileName), good);
    DamageMain();
    TScopedMessageBoxScript boxes({idOk});
    TDictionary partial;
    partial.LoadDictionary();
    EXPECT_EQ(partial.GetEntryCount(), 8);
    // The single box is the report of the damage. A second one would mean that the question was
    // asked as well.
    ASSERT_EQ(boxes.Script().Shown().size(), 1);
    EXPECT_FALSE(boxes.Script().Shown().first().Text.contains(u"nothing in it could be read"_qs));
}

TEST_F(DictionaryFileTest, ProgressSaveDisablesTheMainWindowAndCanBeCancelled)
{
    TDictionary dict;
    const QByteArray before = SaveFilled(dict, 2000);
    AddWord(dict);

    QPointer<TfrmProgress> shown;
    // A timer of zero fires when events are next processed, which happens inside SaveDictionary
    // while its progress window is up. It has to be set before the call, since the call returns
    // only when the save is over.
    QTimer::singleShot(0, [&shown] {
        shown = GetProgressForm();
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(shown->windowTitle(), "Saving Dictionary...");
        shown->btnCancel->click();
    });
    EXPECT_FALSE(dict.SaveDictionary(true));
    // The added word is still just in memory, so a cancelled save may not mark the dictionary as
    // saved.
    EXPECT_FALSE(dict.Saved);
    // The main window is disabled for the save and enabled again, after a cancel too.
    EXPECT_EQ(m_mainForm.Calls, QList<bool>({false, true}));
    EXPECT_EQ(Contents(User(MainDictFileName)), before);
    // No backup exists yet, which shows that a cancelled save stops before it renames a file.
    EXPECT_FALSE(QFile::exists(User(BackupDictFileName)));
    // The form is deleted through a deferred event. No event loop runs in the test, so the event
    // is delivered by hand, and the QPointer then turns null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());

    m_mainForm.Calls.clear();
    EXPECT_TRUE(dict.SaveDictionary(true));
    EXPECT_TRUE(dict.Saved);
    EXPECT_EQ(m_mainForm.Calls, QList<bool>({false, true}));
    // The cancelled save left no trace: the next one makes its backup from the file as it was
    // before both.
    EXPECT_EQ(Contents(User(BackupDictFileName)), before);
}

TEST_F(DictionaryFileTest, SaveFailuresAreReportedAndLeaveTheFilesAlone)
{
    TDictionary dict;
    const QByteArray before = SaveFilled(dict);
    AddWord(dict);
    // A folder in the place of the temporary file can't be opened for writing, and having
    // something inside keeps it from being removed as an empty folder. The save thus fails at its
    // first step.
    QDir().mkpath(User(TempDictFileName) + "/blocker");

    TScopedMessageBoxScript boxes({idOk});
    EXPECT_FALSE(dict.SaveDictionary(true));
    EXPECT_FALSE(dict.Saved);
    EXPECT_EQ(boxes.Script().Shown().size(), 1);
    // The main window has to be usable again after a failure as well.
    EXPECT_EQ(m_mainForm.Calls, QList<bool>({false, true}));
    EXPECT_EQ(Contents(User(MainDictFileName)), before);
}

TEST_F(DictionaryFileTest, AFullDiskFailsTheSaveAndTheBackupAndKeepsTheOldFiles)
{
    TDictionary dict;
    // The 200 extra entries make the files large enough to run into the size limit set below.
    const QByteArray before = SaveFilled(dict, 200);
    const QString zip = m_folders.FilePath("dict.zip");
    ASSERT_TRUE(dict.BackupDictionaryToZip(zip));
    const QByteArray backup = Contents(zip);
    AddWord(dict);

    TScopedMessageBoxScript boxes(QList<int>(4, idOk));
    // Both start as true, so the checks below fail unless the calls really return false.
    bool saved = true, backedUp = true;
    {
        // The limit holds just inside this block. The results are kept in variables and checked
        // after it, so the checks themselves run without the limit.
        TFileSizeLimit full(200);
        ASSERT_TRUE(full.IsSet());
        saved = dict.SaveDictionary(true);
        backedUp = dict.BackupDictionaryToZip(zip);
    }
    EXPECT_FALSE(saved);
    EXPECT_FALSE(dict.Saved);
    EXPECT_FALSE(backedUp);
    EXPECT_FALSE(dict.FileErrorText().isEmpty());
    EXPECT_EQ(Contents(User(MainDictFileName)), before);
    // The backup was to replace an existing zip. The old zip has to survive until a new one is
    // complete, or a full disk would cost the user the backup too.
    EXPECT_EQ(Contents(zip), backup);
}

TEST_F(DictionaryFileTest, BackupAndRestoreThroughTheDictionary)
{
    TDictionary dict;
    const QByteArray saved = SaveFilled(dict);
    const QString zip = m_folders.FilePath("dict.zip");
    ASSERT_TRUE(dict.BackupDictionaryToZip(zip));

    // The extra word is saved before the restore, so the restore has to replace a newer file and
    // not just find the same one.
    AddWord(dict);
    ASSERT_TRUE(dict.SaveDictionary(false));
    ASSERT_TRUE(dict.RestoreDictionaryFromZip(zip));
    EXPECT_TRUE(dict.Saved);
    EXPECT_EQ(Contents(User(MainDictFileName)), saved);
    // A success clears the reason, so text found here later belongs to the latest operation.
    EXPECT_TRUE(dict.FileErrorText().isEmpty());
    // Failures show nothing (the caller reports) but give their reason.
    EXPECT_FALSE(dict.RestoreDictionaryFromZip(m_folders.FilePath("missing.zip")));
    EXPECT_FALSE(dict.FileErrorText().isEmpty());
    // Naming the dictionary file itself as the zip is refused, since the backup would go over the
    // file it is made from.
    EXPECT_FALSE(dict.BackupDictionaryToZip(User(MainDictFileName)));
    EXPECT_FALSE(dict.FileErrorText().isEmpty());
}

TEST_F(DictionaryFileTest, AnUnchangedDamagedDictionaryIsNeverWrittenBack)
{
    // Damage a file with no good backup, load it, save without a change:
    // the save refuses, naming the restore command, and the next load
    // still finds the damage. Only a change lets it be written.
    TDictionary dict;
    SaveFilled(dict);
    DamageMain();
    const QByteArray damaged = Contents(User(MainDictFileName));
    // The four answers are for the first load, the two refused saves and the second load.
    TScopedMessageBoxScript boxes({idOk, idOk, idOk, idOk});
    TDictionary loaded;
    EXPECT_FALSE(loaded.LoadDictionary());
    EXPECT_TRUE(loaded.FileErrorText().contains(MainDictFileName));

    for (const bool showProgress : {false, true}) {
        // The refusal is the same with and without progress. No backup may appear either, as that
        // would mean the damaged file had been moved.
        EXPECT_FALSE(loaded.SaveDictionary(showProgress));
        EXPECT_TRUE(loaded.FileErrorText().contains("Restore Dictionary from Backup Copy"));
        EXPECT_EQ(Contents(User(MainDictFileName)), damaged);
        EXPECT_FALSE(QFile::exists(User(BackupDictFileName)));
    }
    // One box came from the load and one from each refused save.
    ASSERT_EQ(boxes.Script().Shown().size(), 3);
    EXPECT_EQ(boxes.Script().Shown().at(1).Text, loaded.FileErrorText());
    EXPECT_TRUE(m_mainForm.Calls.isEmpty());   // no progress window for a refusal

    // A new dictionary reads the same file again and has to find the damage again, which makes the
    // fourth box.
    TDictionary again;
    EXPECT_FALSE(again.LoadDictionary());
    ASSERT_EQ(boxes.Script().Shown().size(), 4);
    EXPECT_TRUE(boxes.Script().Shown().last().Text.contains("damaged"));

    // The added word is the change that lifts the refusal.
    AddWord(again);
    EXPECT_TRUE(again.SaveDictionary(false));
    EXPECT_TRUE(again.FileErrorText().isEmpty());
    EXPECT_EQ(Contents(User(BackupDictFileName)), damaged);   // no good backup to keep
    TDictionary repaired;
    EXPECT_TRUE(repaired.LoadDictionary());
    // The three entries read from the damaged file and the added one were written as a complete
    // file, which loads without complaint.
    EXPECT_EQ(repaired.GetEntryCount(), 4);
}

TEST_F(DictionaryFileTest, AnInterruptedSaveIsCompletedAtLoadAndToldOnce)
{
    // Killed between its renames, a save leaves the old generation as the
    // backup and the new one complete in MainDict.tmp.
    TDictionary dict;
    const QByteArray old = SaveFilled(dict);
    AddWord(dict);
    ASSERT_TRUE(dict.SaveDictionary(false));
    const QByteArray fresh = Contents(User(MainDictFileName));
    // Recreates the state between the two renames: the backup holds 3 entries, the temporary file
    // holds 4, and there is no main file.
    ASSERT_TRUE(QFile::rename(User(MainDictFileName), User(TempDictFileName)));

    {
        TScopedMessageBoxScript boxes({idOk});
        TDictionary loaded;
        EXPECT_TRUE(loaded.LoadDictionary());
        // Four entries show that the complete temporary file was preferred to the older backup.
        EXPECT_EQ(loaded.GetEntryCount(), 4);
        ASSERT_EQ(boxes.Script().Shown().size(), 1);
        EXPECT_TRUE(boxes.Script().Shown().first().Text.contains(TempDictFileName));
    }
    // The load has finished the rename, so the new file is in its proper place and the backup is
    // still the old one.
    EXPECT_EQ(Contents(User(MainDictFileName)), fresh);
    EXPECT_EQ(Contents(User(BackupDictFileName)), old);
    TDictionary next;   // the shared main fails on any further box
    EXPECT_TRUE(next.LoadDictionary());
    EXPECT_EQ(next.GetEntryCount(), 4);
}

TEST_F(DictionaryFileTest, SavingTellsItsReasonWithoutAnyWindow)
{
    // The reason of a failed or cancelled save is kept for callers that
    // have no window to show it in.
    TDictionary dict;
    Fill(dict, 2000);
    // With neither folder allowed the save refuses before writing. It was called without progress,
    // so the text is the one way for the caller to learn why.
    GetOptions()->UserFolderAllowed = false;
    EXPECT_FALSE(dict.SaveDictionary(false));
    EXPECT_FALSE(dict.FileErrorText().isEmpty());
    GetOptions()->UserFolderAllowed = true;

    // The click is queued first and takes effect while the save below processes its events.
    QTimer::singleShot(0, [] { GetProgressForm()->btnCancel->click(); });
    EXPECT_FALSE(dict.SaveDictionary(true));
    EXPECT_FALSE(dict.FileErrorText().isEmpty());
    EXPECT_TRUE(dict.SaveDictionary(false));
    // The success removes the reason left by the cancelled save, so an old message can't be taken
    // for a new failure.
    EXPECT_TRUE(dict.FileErrorText().isEmpty());
}

} // namespace
