#pragma once
// A zip archive of one member whose headers lie about its uncompressed
// size, as a hostile or damaged archive would.
#include <QFile>
#include <QString>
#include <QtEndian>

#include "platform/files/ZipArchive.h"

// Writes FileName holding Name with Data, then makes its local and central
// headers claim ClaimedSize bytes. False when the archive could not be made.
inline bool WriteZipClaimingSize(const QString& FileName, const QString& Name, const QByteArray& Data,
                                 quint32 ClaimedSize)
{
    QString error;
    if (!WriteZipArchive(FileName, {{Name, Data}}, error))
        return false;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const qsizetype central = bytes.indexOf("PK\x01\x02");
    if (!bytes.startsWith("PK\x03\x04") || central < 0)
        return false;
    qToLittleEndian(ClaimedSize, bytes.data() + 22);             // local header
    qToLittleEndian(ClaimedSize, bytes.data() + central + 24);   // central directory
    return file.seek(0) && file.write(bytes) == bytes.size();
}
