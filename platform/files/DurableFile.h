#pragma once
// Getting written bytes onto the disk before a rename makes them the
// current generation of a file.
#include <QByteArray>
#include <QString>

class QFile;

// Flushes Qt's buffer and the system's cache of an open file to the disk.
bool FlushFileToDisk(QFile& File);

// Creates (or truncates) FileName, writes Data, flushes it to the disk and
// closes it. False, with Error filled, when any step fails.
bool WriteFileToDisk(const QString& FileName, const QByteArray& Data, QString& Error);
