#pragma once
// A zip archive of one member whose headers lie about its uncompressed
// size, as a hostile or damaged archive would.
#include <QFile>
#include <QString>
#include <QtEndian>

#include <tuple>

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

// What PatchZipMember changes in a member's headers.
enum class TZipField { Crc, UncompressedSize };

// Makes the local and central headers of member Name of the archive
// FileName hold Value in Field: a checksum that no longer matches, or a
// size the data does not have. False when the member was not found.
inline bool PatchZipMember(const QString& FileName, const QString& Name, TZipField Field, quint32 Value)
{
    QFile file(FileName);
    if (!file.open(QIODevice::ReadWrite))
        return false;
    QByteArray bytes = file.readAll();
    const QByteArray name = Name.toUtf8();
    // Local header: name length at 26, name at 30, CRC at 14, size at 22;
    // central: name length at 28, name at 46, CRC at 16, size at 24.
    int patched = 0;
    for (const auto& [signature, lengthAt, nameAt, crcAt, sizeAt] :
         {std::tuple{QByteArray("PK\x03\x04"), 26, 30, 14, 22}, std::tuple{QByteArray("PK\x01\x02"), 28, 46, 16, 24}}) {
        for (qsizetype at = bytes.indexOf(signature); at >= 0; at = bytes.indexOf(signature, at + 4)) {
            if (at + nameAt + name.size() > bytes.size()
                || qFromLittleEndian<quint16>(bytes.constData() + at + lengthAt) != name.size()
                || bytes.mid(at + nameAt, name.size()) != name)
                continue;
            qToLittleEndian(Value, bytes.data() + at + (Field == TZipField::Crc ? crcAt : sizeAt));
            ++patched;
            break;
        }
    }
    return patched == 2 && file.seek(0) && file.write(bytes) == bytes.size();
}
