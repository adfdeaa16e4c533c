/*
 * Tests run loading, saving, zip backup and restore of dictionary files against real files in a
 * temporary directory that holds a user and a shared folder. Each test puts chosen files on disk,
 * calls the fixture's TDictionaryFiles object and checks what came of it, either by the tag at the
 * start of the loaded store or by the raw bytes on disk. The byte comparisons rely on the encoder
 * giving identical output for the same tag and size. One object serves a whole test, so the order
 * of calls matters: the tests of damaged generations load first and then save with it.
 */
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "dictionary/file/DictionaryFileFormat.h"
#include "dictionary/file/DictionaryFiles.h"
#include "dictionary/file/DictionaryPrefetch.h"
#include "platform/files/ZipArchive.h"
#include "tests/support/HostileZip.h"
#include "tests/support/LimitedMemoryRun.h"

namespace {

// A dictionary whose store starts with Tag, so that tests can tell files apart.
TDictionaryFileContent Tagged(quint32 tag, int storeBytes = 64)
{
    TDictionaryFileContent content;
    content.Languages = {"English=1"};
    content.EntryCount = 1;
    content.DefinitionCount = 1;
    content.Store = QByteArray(storeBytes, '\x11');
    // Writes four bytes without a bounds check, so storeBytes must be at least 4. Tag 2 makes the
    // store begin 02 00 00 00, with 0x11 in the rest.
    qToLittleEndian(tag, content.Store.data());
    return content;
}

// A store too short for a tag gives 0, as when nothing was loaded, so the tests use tags from 1
// upwards.
quint32 TagOf(const TDictionaryFileContent& content)
{
    return content.Store.size() >= 4 ? qFromLittleEndian<quint32>(content.Store.constData()) : 0;
}

class DictionaryFilesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        QDir(m_dir.path()).mkpath("user");
        QDir(m_dir.path()).mkpath("shared");
        // The folder strings end in a slash because User() and Shared() simply append the file
        // name.
        m_folders.User = m_dir.path() + "/user/";
        m_folders.Shared = m_dir.path() + "/shared/";
        m_folders.UserAllowed = true;
    }

    QString User(const QString& name) const { return m_folders.User + name; }
    QString Shared(const QString& name) const { return m_folders.Shared + name; }

    // Gives the exact bytes of a dictionary file without touching the disk, both to put files in
    // place and as the expected contents afterwards.
    static QByteArray Encoded(quint32 tag, int storeBytes = 64)
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        WriteDictionaryFile(buffer, Tagged(tag, storeBytes));
        return buffer.data();
    }

    static void Put(const QString& path, const QByteArray& bytes)
    {
        // ASSERT_TRUE needs a function returning void, and its failure leaves this helper but not
        // the calling test. The file is closed when it goes out of scope, so the bytes are on hand
        // for the next step.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    static void PutDict(const QString& path, quint32 tag) { Put(path, Encoded(tag)); }
    static void PutDamaged(const QString& path, quint32 tag)
    {
        // One flipped bit keeps the length and the tag as they were. A damaged file can therefore
        // still be told apart by its tag, which the fallback test needs when it expects the
        // damaged main's content.
        QByteArray bytes = Encoded(tag);
        bytes[bytes.size() - 10] ^= 0x40;   // inside the store
        Put(path, bytes);
    }
    // A file that is missing or can't be opened gives an empty array, so comparing with an encoded
    // dictionary fails for it instead of passing unnoticed.
    static QByteArray Contents(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // Saves a small tagged dictionary and keeps the error text in m_lastError, replacing that of
    // the save before. The cancelled flag is dropped; a test that needs it calls m_files.Save
    // itself.
    bool Save(quint32 tag, const TWriteProgress& progress = {})
    {
        bool cancelled = false;
        QString error;
        const bool ok = m_files.Save(m_folders, Tagged(tag), progress, cancelled, error);
        m_lastError = error;
        return ok;
    }

    // Declared first and so destroyed last: the directory is removed after the other members are
    // gone.
    QTemporaryDir m_dir;
    TDictionaryFolders m_folders;
    TDictionaryFiles m_files;
    QString m_lastError;
};

TEST_F(DictionaryFilesTest, LoadTakesTheFirstExistingGeneration)
{
    // One row says which files exist and which tag must win. The tag encodes the place: with a
    // user backup (2) and a shared main (3) on disk, 2 is expected.
    struct TCase {
        const char* name;
        QStringList userFiles;
        QStringList sharedFiles;
        bool saveToShared;
        quint32 expected;   // 1 user main, 2 user backup, 3 shared main, 4 shared backup
    };
    const TCase cases[] = {
        {"both user generations", {"MainDict.bw1", "BackupDict.bw1"}, {"MainDict.bw1"}, false, 1},
        {"user backup before shared main", {"BackupDict.bw1"}, {"MainDict.bw1"}, false, 2},
        {"shared only", {}, {"MainDict.bw1", "BackupDict.bw1"}, false, 3},
        {"shared backup last", {}, {"BackupDict.bw1"}, false, 4},
        {"user folder skipped when saving to shared", {"MainDict.bw1"}, {"BackupDict.bw1"}, true, 4},
        {"no file at all", {}, {}, false, 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Removes what the former row left, so that the row's own lists alone decide which files
        // exist.
        for (const QString& name : {MainDictFileName, BackupDictFileName}) {
            QFile::remove(User(name));
            QFile::remove(Shared(name));
        }
        for (const QString& name : c.userFiles)
            PutDict(User(name), name == MainDictFileName ? 1 : 2);
        for (const QString& name : c.sharedFiles)
            PutDict(Shared(name), name == MainDictFileName ? 3 : 4);
        m_folders.SaveToShared = c.saveToShared;
        const TDictionaryLoadOutcome outcome = m_files.Load(m_folders);
        EXPECT_EQ(TagOf(outcome.Read.Content), c.expected);
        // The file name must be empty exactly in the row where no generation exists, whose
        // expected tag is 0.
        EXPECT_EQ(outcome.FileName.isEmpty(), c.expected == 0);
        EXPECT_TRUE(outcome.DamagedFileName.isEmpty());
    }
}

// The file read ahead at start is what the load gets only while the file
// is as it was: a save in between (a new file renamed over it) or a
// rewrite in place is read afresh.
TEST_F(DictionaryFilesTest, AReadAheadServesTheLoadOnlyForTheSameUnchangedFile)
{
    const QString main = User(MainDictFileName);
    PutDict(main, 1);
    // The load follows at once, without the wait used further down, so it has to give the right
    // content even if the reading has not finished.
    PrefetchMainDictionaryFile({m_folders.User, m_folders.Shared});
    EXPECT_EQ(TagOf(m_files.Load(m_folders).Read.Content), 1u);
    EXPECT_FALSE(TakePrefetchedDictionaryFile(main).has_value()) << "the load took the reading";

    PrefetchMainDictionaryFile({m_folders.User});
    // Without the wait the reading might start after the replacement and pick up tag 2 itself, and
    // the test would no longer show that a stale reading is refused.
    WaitForPrefetchedDictionaryFile();   // the reading holds tag 1
    PutDict(User("MainDict.new"), 2);
    // QFile::rename does not overwrite an existing file, so the old main has to go first.
    QFile::remove(main);
    ASSERT_TRUE(QFile::rename(User("MainDict.new"), main));
    EXPECT_EQ(TagOf(m_files.Load(m_folders).Read.Content), 2u);

    // Written in place: a longer file, since two writes within one clock
    // tick of the file system may leave the times as they were.
    PrefetchMainDictionaryFile({m_folders.User});
    WaitForPrefetchedDictionaryFile();   // the reading holds tag 2
    Put(main, Encoded(3, 128));
    EXPECT_EQ(TagOf(m_files.Load(m_folders).Read.Content), 3u);

    // A reading of another file than the one loaded is dropped by the load.
    PutDict(Shared(MainDictFileName), 4);
    // The empty user folder steers the reading to the shared main with tag 4, while the load still
    // picks the user main with tag 3.
    PrefetchMainDictionaryFile({QString(), m_folders.Shared});
    EXPECT_EQ(TagOf(m_files.Load(m_folders).Read.Content), 3u);
    EXPECT_FALSE(TakePrefetchedDictionaryFile(Shared(MainDictFileName)).has_value());
}

TEST_F(DictionaryFilesTest, ADamagedMainFallsBackOnlyToAGoodBackup)
{
    // With a good backup that one is loaded; else the damaged main as read
    // (never the shared folder's file).
    for (const bool goodBackup : {true, false}) {
        // The second pass overwrites the files of the first, so the two passes differ just in the
        // state of the backup.
        SCOPED_TRACE(goodBackup);
        PutDamaged(User(MainDictFileName), 1);
        if (goodBackup)
            PutDict(User(BackupDictFileName), 2);
        else
            PutDamaged(User(BackupDictFileName), 2);
        PutDict(Shared(MainDictFileName), 3);
        const TDictionaryLoadOutcome outcome = m_files.Load(m_folders);
        EXPECT_EQ(outcome.FileName, User(goodBackup ? BackupDictFileName : MainDictFileName));
        EXPECT_EQ(outcome.DamagedFileName, User(MainDictFileName));
        // With both generations damaged, Loaded() is false although the content still carries tag
        // 1: a caller must check it before trusting the content.
        EXPECT_EQ(outcome.Read.Loaded(), goodBackup);
        EXPECT_EQ(TagOf(outcome.Read.Content), goodBackup ? 2u : 1u);
    }
}

TEST_F(DictionaryFilesTest, SavingRotatesGenerations)
{
    // The first save finds no main to rotate, so no backup may appear. The second moves the first
    // file to the backup name byte for byte and leaves no temporary file behind.
    ASSERT_TRUE(Save(1)) << m_lastError.toStdString();
    const QByteArray first = Contents(User(MainDictFileName));
    EXPECT_FALSE(QFile::exists(User(BackupDictFileName)));
    ASSERT_TRUE(Save(2));
    EXPECT_EQ(Contents(User(BackupDictFileName)), first);
    EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(2));
    EXPECT_FALSE(QFile::exists(User(TempDictFileName)));

    m_folders.SaveToShared = true;
    ASSERT_TRUE(Save(3));
    EXPECT_EQ(Contents(Shared(MainDictFileName)), Encoded(3));

    m_folders.SaveToShared = false;
    // With saving to shared switched off and the user folder not allowed, no folder is left to
    // save to: the save must fail and give a reason.
    m_folders.UserAllowed = false;
    EXPECT_FALSE(Save(4));
    EXPECT_FALSE(m_lastError.isEmpty());
}

TEST_F(DictionaryFilesTest, ADamagedGenerationNeverPushesOutAGoodBackup)
{
    PutDamaged(User(MainDictFileName), 1);
    PutDict(User(BackupDictFileName), 2);
    // The outcome is not needed here; the load lets m_files meet the damaged main before it saves.
    m_files.Load(m_folders);
    // Traced by tags: damaged main 1 and backup 2 become main 5 and backup 2, since rotating would
    // replace the good 2 with the damaged 1. The next save gives main 6 and backup 5.
    ASSERT_TRUE(Save(5));
    EXPECT_EQ(Contents(User(BackupDictFileName)), Encoded(2));
    EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(5));
    // The new file is good: the next save rotates it as usual.
    ASSERT_TRUE(Save(6));
    EXPECT_EQ(Contents(User(BackupDictFileName)), Encoded(5));
}

TEST_F(DictionaryFilesTest, ADamagedFileWithoutGoodBackupIsKeptAsTheBackup)
{
    PutDamaged(User(MainDictFileName), 1);
    const QByteArray damaged = Contents(User(MainDictFileName));
    m_files.Load(m_folders);
    ASSERT_TRUE(Save(5));
    EXPECT_EQ(Contents(User(BackupDictFileName)), damaged);
    // The damage has to be known under the name the file now has: the backup holds the damaged
    // bytes, and the main name belongs to the good new file.
    EXPECT_TRUE(m_files.IsDamaged(User(BackupDictFileName)));
    EXPECT_FALSE(m_files.IsDamaged(User(MainDictFileName)));
}

TEST_F(DictionaryFilesTest, CancelledOrFailedSavesLeaveTheGenerationsAlone)
{
    PutDict(User(MainDictFileName), 1);
    PutDict(User(BackupDictFileName), 2);
    TDictionaryFileContent big = Tagged(7);
    // Three chunks give the save more than one piece to write when the progress callback refuses.
    // The content of the added bytes doesn't matter, as the file is not completed.
    big.Store.resize(3 * DictStoreChunkSize);
    bool cancelled = false;
    QString error;
    // A callback that returns false asks for a stop. Save then returns false as for an error, and
    // the cancelled flag is what tells the two apart.
    EXPECT_FALSE(m_files.Save(m_folders, big, [](int) { return false; }, cancelled, error));
    EXPECT_TRUE(cancelled);
    EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(1));
    EXPECT_EQ(Contents(User(BackupDictFileName)), Encoded(2));

    // A temporary file that cannot be replaced.
    QFile::remove(User(TempDictFileName));
    // Puts a directory with another one inside it at the temporary file's name. It can neither be
    // removed as a file nor opened for writing, so the save fails before it may touch a
    // generation.
    QDir().mkpath(User(TempDictFileName) + "/blocker");
    EXPECT_FALSE(Save(3));
    EXPECT_FALSE(m_lastError.isEmpty());
    EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(1));
    EXPECT_EQ(Contents(User(BackupDictFileName)), Encoded(2));
}

TEST_F(DictionaryFilesTest, BackupAndRestoreRoundTrip)
{
    PutDict(User(MainDictFileName), 1);
    const QString zip = m_dir.filePath("backup.zip");
    QString error;
    ASSERT_TRUE(m_files.BackupToZip(m_folders, zip, error)) << error.toStdString();
    TZipReader reader;
    ASSERT_TRUE(reader.Open(zip));
    // The archive holds a single member under the main file's name.
    EXPECT_EQ(reader.MemberNames(), QStringList(MainDictFileName));

    PutDict(User(MainDictFileName), 2);
    // A leftover from an earlier restore must not block this one. Main 2 and moved-away 9 become
    // main 1 from the archive and moved-away 2, and the 9 is gone.
    PutDict(User(RestoredAwayFileName), 9);
    ASSERT_TRUE(m_files.RestoreFromZip(m_folders, zip, error)) << error.toStdString();
    EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(1));
    EXPECT_EQ(Contents(User(RestoredAwayFileName)), Encoded(2));
    EXPECT_FALSE(QFile::exists(User(TempDictFileName)));
}

TEST_F(DictionaryFilesTest, ABackupMadeFromTheBackupGenerationIsRestorable)
{
    // With no main present the backup generation is what gets archived, and restoring it creates a
    // main with tag 2 where there was none.
    PutDict(User(BackupDictFileName), 2);
    const QString zip = m_dir.filePath("backup.zip");
    QString error;
    ASSERT_TRUE(m_files.BackupToZip(m_folders, zip, error));
    ASSERT_TRUE(m_files.RestoreFromZip(m_folders, zip, error)) << error.toStdString();
    EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(2));

    // An archive holding the file under the backup name is accepted too.
    QFile::remove(User(MainDictFileName));
    ASSERT_TRUE(WriteZipArchive(zip, {{BackupDictFileName, Encoded(4)}}, error));
    ASSERT_TRUE(m_files.RestoreFromZip(m_folders, zip, error));
    EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(4));
}

TEST_F(DictionaryFilesTest, BackupFailsWithoutASourceOrOverIt)
{
    QString error;
    EXPECT_FALSE(m_files.BackupToZip(m_folders, m_dir.filePath("backup.zip"), error));
    PutDict(User(MainDictFileName), 1);
    // The target is the very file to be archived; the call must refuse before writing, or the
    // dictionary would be overwritten by its own archive.
    EXPECT_FALSE(m_files.BackupToZip(m_folders, User(MainDictFileName), error));
    EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(1));
}

TEST_F(DictionaryFilesTest, BadArchivesChangeNothing)
{
    PutDict(User(MainDictFileName), 1);
    QByteArray damaged = Encoded(3);
    // The bit is flipped before the archive is made, so the zip's own checksum fits the damaged
    // bytes and the damage has to be found by reading the dictionary.
    damaged[damaged.size() - 8] ^= 0x01;
    QString error;
    const QString zip = m_dir.filePath("bad.zip");
    const struct {
        const char* name;
        QList<TZipMember> members;   // empty: the file is not an archive
    } cases[] = {
        {"not an archive", {}},
        {"no dictionary member", {{"Other.bw1", Encoded(3)}}},
        {"damaged dictionary", {{MainDictFileName, damaged}}},
        {"not a dictionary", {{MainDictFileName, QByteArray("PK not really")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.members.isEmpty())
            Put(zip, "plain text");
        else
            ASSERT_TRUE(WriteZipArchive(zip, c.members, error));
        EXPECT_FALSE(m_files.RestoreFromZip(m_folders, zip, error));
        EXPECT_FALSE(error.isEmpty());
        EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(1));
        // No moved-away file means that the archive was turned down before the current main was
        // renamed.
        EXPECT_FALSE(QFile::exists(User(RestoredAwayFileName)));
        EXPECT_FALSE(QFile::exists(User(TempDictFileName)));
    }
    EXPECT_FALSE(m_files.RestoreFromZip(m_folders, m_dir.filePath("missing.zip"), error));
    m_folders.UserAllowed = false;
    // The archive is a good one this time, so the refusal can come just from the user folder not
    // being allowed.
    ASSERT_TRUE(WriteZipArchive(zip, {{MainDictFileName, Encoded(3)}}, error));
    EXPECT_FALSE(m_files.RestoreFromZip(m_folders, zip, error));
    EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(1));
}

TEST_F(DictionaryFilesTest, InterruptedSavesAndRestoresAreRecoveredAtLoad)
{
    // The files as a kill between the two renames of a save or a restore
    // leaves them (1, 2, 3: dictionaries told apart by their tags; 0: a
    // damaged file; -1: a file cut short while it was written).
    const QDateTime earlier = QDateTime::currentDateTime().addSecs(-3600);
    struct TCase {
        const char* name;
        // The order sets the file times, which decide whether a moved-away file counts. Listed
        // after the backup it is newer and is put back (tag 3); listed before it, it is older and
        // the backup (tag 1) is loaded.
        QList<QPair<QString, int>> files;   // user folder, oldest first
        quint32 expected;
        QString recoveredFrom;
    };
    const TCase cases[] = {
        {"save: new file complete, old one already the backup",
         {{BackupDictFileName, 1}, {TempDictFileName, 2}}, 2, TempDictFileName},
        {"restore: restored file complete, current one moved away",
         {{BackupDictFileName, 1}, {RestoredAwayFileName, 3}, {TempDictFileName, 2}}, 2, TempDictFileName},
        {"restore: restored file damaged, current one put back",
         {{BackupDictFileName, 1}, {RestoredAwayFileName, 3}, {TempDictFileName, 0}}, 3, RestoredAwayFileName},
        {"first save cut short: the backup generation",
         {{BackupDictFileName, 1}, {TempDictFileName, -1}}, 1, QString()},
        {"a moved-away file older than the backup is left alone",
         {{RestoredAwayFileName, 3}, {BackupDictFileName, 1}, {TempDictFileName, -1}}, 1, QString()},
        {"a complete main wins over any leftover",
         {{RestoredAwayFileName, 3}, {MainDictFileName, 1}, {TempDictFileName, 2}}, 1, QString()},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : {MainDictFileName, BackupDictFileName, TempDictFileName, RestoredAwayFileName})
            QFile::remove(User(name));
        int age = 0;
        for (const auto& [name, tag] : c.files) {
            // Damaged and cut files carry tag 9, which no row expects, so loading one by mistake
            // shows up.
            if (tag > 0)
                PutDict(User(name), quint32(tag));
            else if (tag == 0)
                PutDamaged(User(name), 9);
            else
                Put(User(name), Encoded(9).left(40));
            // Opening for reading and writing keeps the contents, and setFileTime needs an open
            // file. Times are set after the contents are written, a minute apart: three files get
            // 0, 60 and 120 seconds after the start time, so their order doesn't hang on the
            // clock's resolution.
            QFile file(User(name));
            ASSERT_TRUE(file.open(QIODevice::ReadWrite));
            file.setFileTime(earlier.addSecs(60 * age++), QFileDevice::FileModificationTime);
        }
        const QStringList before = QDir(m_folders.User).entryList(QDir::Files);
        const TDictionaryLoadOutcome outcome = m_files.Load(m_folders);
        EXPECT_EQ(TagOf(outcome.Read.Content), c.expected);
        EXPECT_TRUE(outcome.Read.Intact());
        EXPECT_EQ(outcome.RecoveredFileName, c.recoveredFrom.isEmpty() ? QString() : User(c.recoveredFrom));
        if (!c.recoveredFrom.isEmpty()) {
            // The rename the kill prevented is done; nothing else moved.
            EXPECT_EQ(outcome.FileName, User(MainDictFileName));
            EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(c.expected));
            EXPECT_FALSE(QFile::exists(User(c.recoveredFrom)));
            // Undoes the expected rename in the list of names: the main is taken out and the
            // recovered name put back. After sorting, the list must equal the one from before the
            // load, which shows that no other file came or went.
            QStringList after = QDir(m_folders.User).entryList(QDir::Files);
            after.removeOne(MainDictFileName);
            after.append(c.recoveredFrom);
            after.sort();
            EXPECT_EQ(after, before);
            // The main is complete now, so a second load has nothing to recover.
            EXPECT_TRUE(m_files.Load(m_folders).RecoveredFileName.isEmpty());   // told once
        } else {
            EXPECT_EQ(QDir(m_folders.User).entryList(QDir::Files), before);
        }
    }
}

TEST_F(DictionaryFilesTest, RecoveryLooksOnlyAtTheFolderThatIsLoaded)
{
    // A good MainDict.tmp in the shared folder is recovered when the user
    // folder holds no dictionary; not when the user folder has one.
    PutDict(Shared(TempDictFileName), 3);
    PutDict(User(BackupDictFileName), 1);
    // The user backup is enough to settle on the user folder, so the shared temporary file must
    // stay where it is. Once that backup is removed, the next load turns to the shared folder and
    // renames the file to its main.
    EXPECT_EQ(TagOf(m_files.Load(m_folders).Read.Content), 1u);
    EXPECT_TRUE(QFile::exists(Shared(TempDictFileName)));
    QFile::remove(User(BackupDictFileName));
    const TDictionaryLoadOutcome outcome = m_files.Load(m_folders);
    EXPECT_EQ(TagOf(outcome.Read.Content), 3u);
    EXPECT_EQ(outcome.RecoveredFileName, Shared(TempDictFileName));
    EXPECT_EQ(Contents(Shared(MainDictFileName)), Encoded(3));
}

TEST_F(DictionaryFilesTest, AHostileArchiveIsRefusedWithoutExhaustingMemory)
{
    // A tiny archive claiming about half a gigabyte, restored where memory
    // may grow by only 64 MB: false and a reason, nothing replaced.
    PutDict(User(MainDictFileName), 1);
    const QString zip = m_dir.filePath("hostile.zip");
    // The member has just 20 bytes of real data but claims 536870896, which is 16 short of 512 MiB
    // and about eight times the allowed growth. Reserving the claimed size up front would
    // therefore fail.
    ASSERT_TRUE(WriteZipClaimingSize(zip, MainDictFileName, Encoded(2).left(20), 536870896u));
    // The error string is new for this call, so a refusal without a reason makes the result false
    // as well.
    const auto restore = [this, &zip] {
        QString error;
        return !m_files.RestoreFromZip(m_folders, zip, error) && !error.isEmpty();
    };
    EXPECT_EQ(RunWithLimitedMemory(restore, qint64(64) << 20), 1);
    EXPECT_EQ(Contents(User(MainDictFileName)), Encoded(1));
    EXPECT_FALSE(QFile::exists(User(TempDictFileName)));
}

} // namespace
