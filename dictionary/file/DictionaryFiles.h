#pragma once
// The dictionary's files in the data folders: which one is read, how a new
// generation replaces the current one, and the zip backup and restore.
// Files that failed their checks are remembered, so that a damaged
// generation never takes the place of a good one.
#include <QSet>
#include <QString>
#include <QStringList>

#include "dictionary/file/DictionaryFileCodec.h"

// Where the dictionary is read from and written to.
struct TDictionaryFolders {
    QString User;      // the user data folder, ending in '/'
    QString Shared;    // the shared data folder, ending in '/'
    bool SaveToShared = false;
    bool UserAllowed = false;

    // The candidate files, in the order they are tried.
    QStringList LoadOrder() const;
    // The folders of the load order, in order.
    QStringList LoadFolders() const;
    // The folder new files go to; empty when saving is not allowed.
    QString WriteFolder() const;
};

// What a load found.
struct TDictionaryLoadOutcome {
    TDictionaryFileReadResult Read;
    QString FileName;         // the file the content comes from; empty when none exists
    QString DamagedFileName;  // a generation that failed its checks, if any
    // The file of an interrupted save or restore (MainDict.tmp or
    // MainDict.bak) whose content was recovered; empty when none was.
    QString RecoveredFileName;
};

// Largest dictionary file taken out of a backup archive.
inline constexpr qint64 MaxDictionaryFileSize = qint64(512) * 1024 * 1024;

class TDictionaryFiles {
public:
    // Reads the first existing file of the load order. When it is a
    // MainDict.bw1 that fails its checks and the BackupDict.bw1 beside it
    // passes them, the backup is used instead; when neither passes, the
    // first file is used as read.
    //
    // A folder of the load order without MainDict.bw1 may hold the
    // complete file of an interrupted save or restore: a MainDict.tmp that
    // passes every check becomes MainDict.bw1 (the rename the save or
    // restore did not finish); failing that, a MainDict.bak that passes
    // them and is not older than BackupDict.bw1 is put back. Only then is
    // the older generation read. Nothing is deleted on the way.
    TDictionaryLoadOutcome Load(const TDictionaryFolders& Folders);

    // The file last loaded when it failed its checks; empty when it passed
    // them, or once a save or restore has replaced it.
    QString LoadedDamagedFile() const { return m_loadedDamaged; }

    // Writes Content as MainDict.tmp in the write folder, flushes it and
    // makes it MainDict.bw1, the previous MainDict.bw1 becoming
    // BackupDict.bw1 (unless it failed its checks and a good backup is
    // there). Cancelled is set when Progress stopped the write.
    bool Save(const TDictionaryFolders& Folders, const TDictionaryFileContent& Content,
              const TWriteProgress& Progress, bool& Cancelled, QString& Error);

    // Writes the current dictionary file, as the member MainDict.bw1, into
    // a new archive ZipFileName; Progress is told how far the archive got
    // and may stop it, leaving an earlier file of that name as it was.
    bool BackupToZip(const TDictionaryFolders& Folders, const QString& ZipFileName, QString& Error,
                     const TWriteProgress& Progress = {});

    // Installs the dictionary file held in the archive as MainDict.bw1 of
    // the write folder, keeping the replaced one as MainDict.bak. The file
    // must pass every check before anything is replaced.
    bool RestoreFromZip(const TDictionaryFolders& Folders, const QString& ZipFileName, QString& Error);
    // Whether ZipFileName is an archive whose dictionary file passes every
    // check, as RestoreFromZip asks before it replaces anything; false
    // with the reason.
    bool CheckBackupArchive(const QString& ZipFileName, QString& Error) const;

    bool IsDamaged(const QString& FileName) const { return m_damaged.contains(FileName); }

    // Whether Outcome is a damaged file of which nothing could be read while
    // the shared folder holds a MainDict.bw1 that passes every check (the
    // shipped dictionary), which ShippedFile names then.
    bool CanFallBackToShipped(const TDictionaryFolders& Folders, const TDictionaryLoadOutcome& Outcome,
                              QString& ShippedFile);
    // Puts the damaged generations of Outcome's folder aside under dated
    // names ("MainDict damaged 2026-12-13.bw1"), never overwriting a file,
    // and makes ShippedFile the outcome. False, with Error, when a rename
    // fails (nothing is loaded then).
    bool FallBackToShipped(const QString& ShippedFile, TDictionaryLoadOutcome& Outcome, QStringList& AsideNames,
                           QString& Error);

private:
    TDictionaryFileReadResult ReadFile(const QString& FileName);
    TDictionaryLoadOutcome LoadGeneration(const TDictionaryFolders& Folders);
    bool InstallNewGeneration(const QString& Folder, QString& Error);
    bool ExtractDictionaryFile(const QString& ZipFileName, QByteArray& Bytes, QString& Error) const;
    bool RecoverInterruptedWrite(const TDictionaryFolders& Folders, TDictionaryLoadOutcome& Outcome);
    bool RecoverFrom(const QString& Folder, const QString& Name, TDictionaryLoadOutcome& Outcome);

    QSet<QString> m_damaged;
    QString m_loadedDamaged;
};
