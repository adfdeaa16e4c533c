/*
 * Chooses which dictionary file to load and replaces files by renaming, so that a stop between two
 * steps leaves a usable generation. Save and RestoreFromZip write a temporary file first and give
 * it the main name last; Load first looks for a replacement that stopped halfway, then takes the
 * first existing file and, if that is a damaged main file, the backup beside it. ReadFile records
 * in m_damaged which files failed their checks, and both the rotation in InstallNewGeneration and
 * the choice in BackupToZip rely on that record. File names are appended directly to the folder
 * strings, so those must end with a separator.
 */
#include "dictionary/file/DictionaryFiles.h"

#include <QBuffer>
#include <QDate>
#include <QFile>
#include <QFileInfo>

#include "dictionary/file/DictionaryFileFormat.h"
#include "dictionary/file/DictionaryPrefetch.h"
#include "platform/files/DurableFile.h"
#include "platform/files/ZipArchive.h"

namespace {

QString FileFailure(const QString& action, const QString& fileName, const QString& reason)
{
    // The three-argument form of arg() fills all places in one pass, so a percent sign in a file
    // name is not taken for a place marker.
    return QStringLiteral("%1 %2: %3").arg(action, QFileInfo(fileName).fileName(), reason);
}

// Removes FileName if it exists; false when it is still there.
bool RemoveIfPresent(const QString& FileName, QString& Error)
{
    QFile file(FileName);
    if (!file.exists() || file.remove())
        return true;
    Error = FileFailure(QStringLiteral("Cannot delete"), FileName, file.errorString());
    return false;
}

// QFile::rename does not overwrite, so an existing To makes this fail; callers clear the target
// first.
bool RenameFile(const QString& From, const QString& To, QString& Error)
{
    QFile file(From);
    if (file.rename(To))
        return true;
    Error = FileFailure(QStringLiteral("Cannot rename"), From, file.errorString());
    return false;
}

QStringList ExistingFiles(const QStringList& candidates)
{
    QStringList existing;
    for (const QString& candidate : candidates) {
        if (QFileInfo(candidate).isFile())
            existing.append(candidate);
    }
    return existing;
}

} // namespace

// Main comes before backup within a folder, and a folder's backup before the next folder's main:
// user main, user backup, shared main, shared backup.
QStringList TDictionaryFolders::LoadOrder() const
{
    QStringList order;
    for (const QString& folder : LoadFolders())
        order << folder + MainDictFileName << folder + BackupDictFileName;
    return order;
}

QStringList TDictionaryFolders::LoadFolders() const
{
    return SaveToShared ? QStringList{Shared} : QStringList{User, Shared};
}

// An empty result means that saving is not possible; Save and RestoreFromZip test for it before
// building paths.
QString TDictionaryFolders::WriteFolder() const
{
    if (SaveToShared)
        return Shared;
    return UserAllowed ? User : QString();
}

TDictionaryFileReadResult TDictionaryFiles::ReadFile(const QString& FileName)
{
    TDictionaryFileReadResult result;
    // A result read ahead for this name is used up here in place of reading the file.
    if (std::optional<TDictionaryFileReadResult> ahead = TakePrefetchedDictionaryFile(FileName)) {
        result = std::move(*ahead);
    } else {
        QFile file(FileName);
        if (file.open(QIODevice::ReadOnly))
            result = ReadDictionaryFile(file);
    }
    // A file that could not be opened has all its flags false and is recorded as damaged too. A
    // later good read of the same name clears the mark.
    if (result.Intact())
        m_damaged.remove(FileName);
    else
        m_damaged.insert(FileName);
    return result;
}

TDictionaryLoadOutcome TDictionaryFiles::Load(const TDictionaryFolders& Folders)
{
    TDictionaryLoadOutcome outcome = LoadGeneration(Folders);
    // Must follow LoadGeneration, whose ReadFile calls may still take the result read ahead.
    DropPrefetchedDictionaryFile();
    // Where no file was found, the name is empty as well, so nothing is marked as loaded damaged.
    m_loadedDamaged = outcome.Read.Intact() ? QString() : outcome.FileName;
    return outcome;
}

TDictionaryLoadOutcome TDictionaryFiles::LoadGeneration(const TDictionaryFolders& Folders)
{
    TDictionaryLoadOutcome outcome;
    // Recovery goes first, since it may rename a file to the main name and so change what the load
    // order finds.
    if (RecoverInterruptedWrite(Folders, outcome))
        return outcome;
    const QStringList existing = ExistingFiles(Folders.LoadOrder());
    if (existing.isEmpty())
        return outcome;
    // Only the first existing file is tried here. If it is damaged, the search stays in its folder
    // and does not go on to the shared one; that step belongs to CanFallBackToShipped.
    outcome.FileName = existing.first();
    outcome.Read = ReadFile(outcome.FileName);
    if (outcome.Read.Intact())
        return outcome;
    // Stays set when the backup steps in, so the caller can tell that case (FileName differs) from
    // a damaged file that was kept (both names equal).
    outcome.DamagedFileName = outcome.FileName;
    const QFileInfo damaged(outcome.FileName);
    if (damaged.fileName() == MainDictFileName) {
        const QString backup = damaged.path() + QLatin1Char('/') + BackupDictFileName;
        if (QFileInfo(backup).isFile()) {
            TDictionaryFileReadResult previous = ReadFile(backup);
            // If the backup fails as well, the outcome keeps what was read from the main file.
            if (previous.Intact()) {
                outcome.Read = std::move(previous);
                outcome.FileName = backup;
            }
        }
    }
    return outcome;
}

bool TDictionaryFiles::RecoverInterruptedWrite(const TDictionaryFolders& Folders, TDictionaryLoadOutcome& Outcome)
{
    // The first folder holding a generation is the one loaded; recovery
    // looks no further than that folder.
    for (const QString& folder : Folders.LoadFolders()) {
        // A main file means that no replacement stopped between its two renames, so there is
        // nothing to recover.
        if (QFileInfo(folder + MainDictFileName).isFile())
            return false;
        // The temporary file is tried first because it holds the newer content: in a save the
        // dictionary being saved, in a restore the one from the archive. MainDict.bak is what the
        // restore moved out of the way.
        if (RecoverFrom(folder, TempDictFileName, Outcome) || RecoverFrom(folder, RestoredAwayFileName, Outcome))
            return true;
        // A backup without a main file is left to the normal load order, which finds it in this
        // folder.
        if (QFileInfo(folder + BackupDictFileName).isFile())
            return false;
    }
    return false;
}

bool TDictionaryFiles::RecoverFrom(const QString& Folder, const QString& Name, TDictionaryLoadOutcome& Outcome)
{
    const QFileInfo candidate(Folder + Name);
    if (!candidate.isFile())
        return false;
    // A MainDict.bak left by some earlier restore is older than the
    // generations saved since; only one at least as new as the backup
    // generation can be the dictionary an interrupted restore replaced.
    const QFileInfo backup(Folder + BackupDictFileName);
    // Equal times pass; only a backup strictly newer than MainDict.bak rules it out.
    if (Name == RestoredAwayFileName && backup.isFile() && backup.lastModified() > candidate.lastModified())
        return false;
    // An incomplete temporary file fails the checks here and is not renamed, so it cannot become
    // the main file.
    TDictionaryFileReadResult read = ReadFile(candidate.filePath());
    if (!read.Intact())
        return false;
    const QString main = Folder + MainDictFileName;
    // Where the folder cannot be written, the checked file is used where
    // it is; the next start tries the rename again.
    Outcome.FileName = QFile::rename(candidate.filePath(), main) ? main : candidate.filePath();
    // The main name now stands for a file that passed its checks, so an old mark under that name
    // must go.
    m_damaged.remove(main);
    Outcome.Read = std::move(read);
    Outcome.RecoveredFileName = candidate.filePath();
    return true;
}

bool TDictionaryFiles::Save(const TDictionaryFolders& Folders, const TDictionaryFileContent& Content,
                            const TWriteProgress& Progress, bool& Cancelled, QString& Error)
{
    // With a false return, Cancelled tells the two cases apart: true means the progress callback
    // stopped the write and Error is untouched, false means Error holds the reason.
    Cancelled = false;
    const QString folder = Folders.WriteFolder();
    if (folder.isEmpty()) {
        Error = QStringLiteral("No folder allows saving the dictionary");
        return false;
    }
    const QString temp = folder + TempDictFileName;
    // Clears what an earlier write may have left. The current main and backup files are not
    // touched until the new file is complete.
    if (!RemoveIfPresent(temp, Error))
        return false;
    QFile file(temp);
    if (!file.open(QIODevice::WriteOnly)) {
        Error = FileFailure(QStringLiteral("Cannot create"), temp, file.errorString());
        return false;
    }
    const TDictionaryWriteStatus status = WriteDictionaryFile(file, Content, Progress);
    if (status == dwsCancelled) {
        Cancelled = true;
        return false;
    }
    // The data must reach the disk before the renames; otherwise a power cut could leave the main
    // name on a file whose content was never stored.
    if (status != dwsWritten || !FlushFileToDisk(file)) {
        // The message is built before close() and remove(), which can reset the file's error text.
        Error = FileFailure(QStringLiteral("Cannot write"), temp, file.errorString());
        file.close();
        file.remove();
        return false;
    }
    // Closed before the rename, as Windows does not rename a file that is still open.
    file.close();
    return InstallNewGeneration(folder, Error);
}

bool TDictionaryFiles::InstallNewGeneration(const QString& Folder, QString& Error)
{
    const QString main = Folder + MainDictFileName;
    const QString backup = Folder + BackupDictFileName;
    // Normally the old backup is deleted, main becomes the backup and the temporary file becomes
    // main. With a damaged main and a good backup, main is deleted instead and the backup stays.
    // Without a main file only the last rename is done, and a backup stays as it is.
    if (QFileInfo(main).isFile()) {
        // A generation that failed its checks must not push a good backup out.
        const bool keepBackup = m_damaged.contains(main) && QFileInfo(backup).isFile() && !m_damaged.contains(backup);
        if (keepBackup) {
            if (!RemoveIfPresent(main, Error))
                return false;
        } else {
            if (!RemoveIfPresent(backup, Error) || !RenameFile(main, backup, Error))
                return false;
            // The mark belongs to the content, so it moves with the file: a damaged main makes a
            // damaged backup, and a good one clears an old mark on the backup name.
            if (m_damaged.remove(main))
                m_damaged.insert(backup);
            else
                m_damaged.remove(backup);
        }
        m_damaged.remove(main);
    }
    // Between the steps above and this rename there is no main file. If the program stops here,
    // the next load finds the temporary file through RecoverInterruptedWrite.
    if (!RenameFile(Folder + TempDictFileName, main, Error))
        return false;
    m_loadedDamaged.clear();
    return true;
}

bool TDictionaryFiles::BackupToZip(const TDictionaryFolders& Folders, const QString& ZipFileName, QString& Error,
                                   const TWriteProgress& Progress)
{
    const QStringList existing = ExistingFiles(Folders.LoadOrder());
    if (existing.isEmpty()) {
        Error = QStringLiteral("There is no dictionary file");
        return false;
    }
    // The first generation that passed its checks, else the first one.
    QString source = existing.first();
    for (const QString& candidate : existing) {
        // The marks come from earlier reads by this object; a file it has not read carries none
        // and is taken as good.
        if (!m_damaged.contains(candidate)) {
            source = candidate;
            break;
        }
    }
    // QFileInfo compares the files and not the spelling of their paths, so a differently written
    // path to the same file is caught too.
    if (QFileInfo(source) == QFileInfo(ZipFileName)) {
        Error = QStringLiteral("The archive cannot replace the dictionary file");
        return false;
    }
    QFile file(source);
    if (!file.open(QIODevice::ReadOnly)) {
        Error = FileFailure(QStringLiteral("Cannot read"), source, file.errorString());
        return false;
    }
    // Stored as MainDict.bw1 whichever generation it came from, so that a
    // restore finds it.
    return WriteZipArchive(ZipFileName, {{MainDictFileName, file.readAll()}}, Error, ZipBestCompression, Progress)
           && QFileInfo(ZipFileName).isFile();
}

bool TDictionaryFiles::ExtractDictionaryFile(const QString& ZipFileName, QByteArray& Bytes, QString& Error) const
{
    TZipReader reader;
    if (!reader.Open(ZipFileName)) {
        Error = reader.ErrorText();
        return false;
    }
    // The main name is preferred; an archive that holds only a member with the backup name is
    // accepted as well.
    int member = reader.FindMember(MainDictFileName);
    if (member < 0)
        member = reader.FindMember(BackupDictFileName);
    if (member < 0) {
        Error = QStringLiteral("The archive holds no dictionary file");
        return false;
    }
    // The size limit bounds how much memory a member can claim when unpacked.
    if (!reader.ReadMember(member, Bytes, MaxDictionaryFileSize)) {
        Error = QStringLiteral("The dictionary file in the archive cannot be read: ") + reader.ErrorText();
        return false;
    }
    // The bytes are parsed in memory only to check them; the caller receives them as stored in the
    // archive, still scrambled. On failure Bytes may already be filled, so it counts only with a
    // true return.
    QBuffer buffer(&Bytes);
    buffer.open(QIODevice::ReadOnly);
    if (!ReadDictionaryFile(buffer).Intact()) {
        Error = QStringLiteral("The dictionary file in the archive is damaged");
        return false;
    }
    return true;
}

// Runs the same checks as a restore and drops the bytes, so it changes nothing on disk.
bool TDictionaryFiles::CheckBackupArchive(const QString& ZipFileName, QString& Error) const
{
    if (!QFileInfo(ZipFileName).isFile()) {
        Error = QStringLiteral("The archive does not exist");
        return false;
    }
    QByteArray bytes;
    return ExtractDictionaryFile(ZipFileName, bytes, Error);
}

bool TDictionaryFiles::RestoreFromZip(const TDictionaryFolders& Folders, const QString& ZipFileName,
                                      QString& Error)
{
    const QString folder = Folders.WriteFolder();
    if (!QFileInfo(ZipFileName).isFile() || folder.isEmpty()) {
        Error = folder.isEmpty() ? QStringLiteral("No folder allows saving the dictionary")
                                 : QStringLiteral("The archive does not exist");
        return false;
    }
    const QString temp = folder + TempDictFileName;
    const QString main = folder + MainDictFileName;
    const QString replaced = folder + RestoredAwayFileName;
    QByteArray bytes;
    // The archive is unpacked and checked in full before the current dictionary is moved.
    if (!RemoveIfPresent(temp, Error) || !ExtractDictionaryFile(ZipFileName, bytes, Error))
        return false;
    if (!WriteFileToDisk(temp, bytes, Error)) {
        QFile::remove(temp);
        return false;
    }
    // The current file is only ever removed by becoming MainDict.bak.
    const bool replacing = QFileInfo(main).isFile();
    // The old MainDict.bak has to go first, or the rename would fail. BackupDict.bw1 takes no part
    // in a restore and keeps its content.
    if (replacing && (!RemoveIfPresent(replaced, Error) || !RenameFile(main, replaced, Error))) {
        QFile::remove(temp);
        return false;
    }
    if (!RenameFile(temp, main, Error)) {
        // Puts the previous dictionary back under its own name, so that a failed restore leaves it
        // in use.
        if (replacing)
            QFile::rename(replaced, main);
        return false;
    }
    m_damaged.remove(main);
    m_loadedDamaged.clear();
    return true;
}

bool TDictionaryFiles::CanFallBackToShipped(const TDictionaryFolders& Folders, const TDictionaryLoadOutcome& Outcome,
                                            QString& ShippedFile)
{
    // True when the damaged file is still the one in the outcome, with no backup in its place, and
    // its store is empty. A store with a wrong CRC is kept by the reader, so it rules the fallback
    // out and its records are not set aside.
    const bool nothingRead = !Outcome.DamagedFileName.isEmpty() && Outcome.FileName == Outcome.DamagedFileName
                             && Outcome.Read.Content.Store.isEmpty();
    ShippedFile = Folders.Shared + MainDictFileName;
    // The shared main file must exist and be a different file from the damaged one, or there is
    // nothing to fall back to.
    if (!nothingRead || QFileInfo(Outcome.FileName) == QFileInfo(ShippedFile) || !QFileInfo(ShippedFile).isFile())
        return false;
    return ReadFile(ShippedFile).Intact();
}

namespace {

// "MainDict damaged 2026-12-13.bw1", with " (2)" and on where that is taken.
QString AsideName(const QFileInfo& File)
{
    const QString stem = File.completeBaseName() + QStringLiteral(" damaged ")
                         + QDate::currentDate().toString(Qt::ISODate);
    QString name = stem + u'.' + File.suffix();
    for (int n = 2; QFileInfo::exists(File.path() + u'/' + name); ++n)
        name = QStringLiteral("%1 (%2).%3").arg(stem).arg(n).arg(File.suffix());
    return File.path() + u'/' + name;
}

}  // namespace

// Renames the failed generations in the loaded file's folder so that the next load passes on to
// the shared one, then loads ShippedFile. ShippedFile is the path that CanFallBackToShipped filled
// in, and that method should have returned true first.
bool TDictionaryFiles::FallBackToShipped(const QString& ShippedFile, TDictionaryLoadOutcome& Outcome,
                                         QStringList& AsideNames, QString& Error)
{
    const QString folder = QFileInfo(Outcome.FileName).path() + u'/';
    for (const QString& name : {MainDictFileName, BackupDictFileName}) {
        const QString path = folder + name;
        // A good backup would have been loaded instead; one that is here
        // failed its checks too, and would be loaded next time.
        if (!QFileInfo(path).isFile() || (name == BackupDictFileName && ReadFile(path).Intact()))
            continue;
        const QString aside = AsideName(QFileInfo(path));
        QFile file(path);
        // Leaves Outcome as it was. A file renamed in an earlier round stays aside and is already
        // listed in AsideNames.
        if (!file.rename(aside)) {
            Error = FileFailure(QStringLiteral("Cannot rename"), path, file.errorString());
            return false;
        }
        m_damaged.remove(path);
        AsideNames.append(aside);
    }
    // The outcome now describes the shipped file alone; DamagedFileName is cleared because the
    // damaged files no longer bear a name that loading looks for.
    Outcome.Read = ReadFile(ShippedFile);
    Outcome.FileName = ShippedFile;
    Outcome.DamagedFileName.clear();
    m_loadedDamaged.clear();
    return Outcome.Read.Intact();
}
