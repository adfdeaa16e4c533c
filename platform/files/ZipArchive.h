#pragma once
// Zip archives: the dictionary backup (one deflated member), DOCX packages
// (several members) and ePub books (read). Damaged or foreign files give a
// false result and an error text, never a crash.
#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

// One member to write: its name inside the archive (forward slashes, no
// leading slash) and its bytes. Stored members are written uncompressed,
// as an ePub book's "mimetype" must be; the others are deflated. A member
// deflated already (Deflated, made by TZipDeflater in ZipDeflater.h) holds
// the raw deflate stream in Data, with the size and CRC-32 of the bytes it
// stands for in Size and Crc, and goes into the archive as it is.
struct TZipMember {
    QString Name;
    QByteArray Data;
    bool Stored = false;
    bool Deflated = false;
    qint64 Size = 0;
    quint32 Crc = 0;
};

// Deflate level of every member written; 9 is the smallest archive.
constexpr int ZipBestCompression = 9;

// Told the share of an archive written so far (0..100) while its members
// are deflated; false stops the write.
using TZipWriteProgress = std::function<bool(int Percent)>;

// Writes a new archive FileName holding Members in their order, each
// deflated at CompressionLevel (1..9). An existing file of that name is
// replaced only when the new archive was written whole: a failure or a
// write that Progress stopped leaves it as it was. Returns false and fills
// Error on failure.
bool WriteZipArchive(const QString& FileName, const QList<TZipMember>& Members,
                     QString& Error, int CompressionLevel = ZipBestCompression,
                     const TZipWriteProgress& Progress = {});

// A zip archive opened for reading.
class TZipReader {
public:
    TZipReader();
    ~TZipReader();
    TZipReader(const TZipReader&) = delete;
    TZipReader& operator=(const TZipReader&) = delete;

    // Opens FileName (closing any archive held before); false when the
    // file is missing or is not a readable zip archive.
    bool Open(const QString& FileName);
    void Close();
    bool IsOpen() const;

    // Member names in archive order (directories included, as stored).
    QStringList MemberNames() const;
    // Index (0-based, as MemberNames) of the first member whose whole name
    // equals Name, without regard to case unless Sensitivity says so (an
    // ePub book names its members by their exact paths); -1 when there is
    // none.
    int FindMember(const QString& Name, Qt::CaseSensitivity Sensitivity = Qt::CaseInsensitive) const;
    // The uncompressed size the archive records for a member; -1 for a
    // bad index.
    qint64 MemberSize(int Index) const;
    // Extracts a member to memory, in chunks: beyond a reservation of at
    // most 32 MB, memory grows with the bytes that really arrive, never
    // with the size the headers claim. Fails
    // (false, Data empty, ErrorText filled) for a bad index, a member
    // larger than MaxSize bytes, data that differs from the recorded size
    // or CRC, or memory running out; nothing is thrown.
    bool ReadMember(int Index, QByteArray& Data, qint64 MaxSize) const;

    // The reason of the last failure.
    QString ErrorText() const { return m_error; }

private:
    struct TArchive;
    std::unique_ptr<TArchive> m_archive;
    mutable QString m_error;
};
