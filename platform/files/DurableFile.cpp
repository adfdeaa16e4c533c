/*
 * Writes files so that their bytes reach the disk before success is reported. WriteFileToDisk
 * writes the target directly, while SaveWholeFile goes through OpenWholeFile, a write and
 * CommitWholeFile, which renames only after the flush.
 */
#include "platform/files/DurableFile.h"

#include <QFile>
#include <QSaveFile>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

bool FlushFileToDisk(QFileDevice& File)
{
    // Qt's buffer has to be emptied first, since the system call below covers only bytes already
    // handed to the system.
    if (!File.flush())
        return false;
#ifdef Q_OS_WIN
    return _commit(File.handle()) == 0;
#else
    return ::fsync(File.handle()) == 0;
#endif
}

bool WriteFileToDisk(const QString& FileName, const QByteArray& Data, QString& Error)
{
    QFile file(FileName);
    bool ok = file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(Data) == Data.size()
              && FlushFileToDisk(file);
    if (!ok)
        Error = file.errorString();
    file.close();
    // Closing can fail too, so success is decided only after it.
    if (ok && file.error() != QFile::NoError) {
        Error = file.errorString();
        ok = false;
    }
    return ok;
}

bool OpenWholeFile(QSaveFile& File, QString& Error)
{
    // A file that cannot be renamed over is not written in place: the old
    // one must stay whole whatever happens.
    File.setDirectWriteFallback(false);
    if (File.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return true;
    Error = File.errorString();
    return false;
}

bool CommitWholeFile(QSaveFile& File, QString& Error)
{
    // The stored error is tested first, so a failed earlier write stops the rename even if the
    // caller ignored its result.
    if (File.error() == QFileDevice::NoError && FlushFileToDisk(File) && File.commit())
        return true;
    Error = File.errorString();
    File.cancelWriting();
    return false;
}

bool SaveWholeFile(const QString& FileName, const QByteArray& Data, QString& Error)
{
    QSaveFile file(FileName);
    if (!OpenWholeFile(file, Error))
        return false;
    if (file.write(Data) != Data.size()) {
        Error = file.errorString();
        file.cancelWriting();
        return false;
    }
    return CommitWholeFile(file, Error);
}
