#pragma once
// The file stream of the program's enciphered data files:
//   header (raw) | filler, 1-112 bytes | sentinel | payload | tail
// Filler and tail are random and 113 bytes together; everything after
// the header is XORed with the key, the byte at file position p with
// key[(p - header length) mod 256].
#include <QByteArray>
#include <QFile>
#include <QRandomGenerator>
#include <QString>
#include <optional>

#include "foundation/datafiles/DataFileFormat.h"

// Open modes.
enum TBWStreamMode : quint16 { fmOpenRead = 0x0000, fmCreate = 0xFF00 };

class TBWEncryptedFileStream {
public:
    // Read mode opens the file and stands at the payload; the stream is
    // invalid when the file cannot be opened, its header differs, no
    // sentinel ends a filler of 1 to 112 bytes, or the file is too short
    // to hold the tail. Create mode writes header, filler and sentinel;
    // with a filler seed, filler and tail are the same at every run, so the
    // same content always gives the same file.
    TBWEncryptedFileStream(const QString& fileName, const QByteArray& header, const TBWKeyTable& key,
                           quint16 mode, std::optional<quint32> fillerSeed = std::nullopt);
    // In create mode writes the tail, then closes the file.
    ~TBWEncryptedFileStream();
    TBWEncryptedFileStream(const TBWEncryptedFileStream&) = delete;
    TBWEncryptedFileStream& operator=(const TBWEncryptedFileStream&) = delete;

    bool IsValid() const { return m_valid; }

    // Transfer up to count bytes, deciphering or enciphering them; the
    // result is the number of bytes transferred (0 on an invalid stream).
    qint64 Read(char* buffer, qint64 count);
    qint64 Write(const char* buffer, qint64 count);

    qint64 Position() const { return m_file.pos(); }
    bool Seek(qint64 position) { return m_file.seek(position); }
    qint64 Size() const { return m_file.size(); }

    int FillerCount() const { return m_fillerCount; }
    // Read mode: bytes of payload between the position and the tail.
    qint64 PayloadLeft() const;

private:
    void OpenForReading(const QByteArray& header);
    void CreateLayout(const QByteArray& header);
    bool FindSentinel();
    void WriteRandomBytes(int count, int lowest, int highest, bool avoidSentinel);
    // XORs count bytes of source into target as for file position position.
    void Cipher(const char* source, char* target, qint64 count, qint64 position) const;

    static constexpr qint64 ChunkSize = 16384;

    QFile m_file;
    TBWKeyTable m_key;
    quint16 m_mode;
    qint64 m_headerLength = 0;
    int m_fillerCount = 0;
    bool m_valid = false;
    QByteArray m_work;   // one chunk
    QRandomGenerator m_random;
};
