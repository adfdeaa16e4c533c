#pragma once
// Getting written bytes onto the disk before a rename makes them the
// current generation of a file.
#include <QByteArray>
#include <QString>

class QFileDevice;
class QSaveFile;

// Flushes Qt's buffer and the system's cache of an open file to the disk.
bool FlushFileToDisk(QFileDevice& File);

// Creates (or truncates) FileName, writes Data, flushes it to the disk and
// closes it. False, with Error filled, when any step fails.
bool WriteFileToDisk(const QString& FileName, const QByteArray& Data, QString& Error);

// The one way a file is replaced by new contents as a whole: written into a
// temporary file beside it, flushed to the disk, then renamed over it. Any
// short write, failed flush or failed sync (a full disk, a file-size limit)
// returns false with the system's reason and leaves the old file as it
// was. (A buffered QSaveFile reports success when only its last flush
// fails and renames the cut file over the old one.)
bool SaveWholeFile(const QString& FileName, const QByteArray& Data, QString& Error);

// The same for contents written piece by piece: OpenWholeFile opens File
// unbuffered, so that every write reports a short write at once;
// CommitWholeFile flushes it to the disk and renames it over its target,
// or, when that fails, drops the temporary file. Both give the system's
// reason in Error.
bool OpenWholeFile(QSaveFile& File, QString& Error);
bool CommitWholeFile(QSaveFile& File, QString& Error);
