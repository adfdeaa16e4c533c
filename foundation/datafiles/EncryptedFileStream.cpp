/*
 * Reads and writes a file whose bytes after a raw header are XORed with a repeating key. The
 * constructor either checks the layout and stops at the payload, or truncates the file and writes
 * header, filler and sentinel. Transfers then pass in chunks through one work buffer and Cipher.
 * The filler count found or chosen at opening fixes the tail's length, which PayloadLeft subtracts
 * and the destructor writes.
 */
#include "foundation/datafiles/EncryptedFileStream.h"

#include <QRandomGenerator>
#include <algorithm>

TBWEncryptedFileStream::TBWEncryptedFileStream(const QString& fileName, const QByteArray& header,
                                               const TBWKeyTable& key, quint16 mode,
                                               std::optional<quint32> fillerSeed)
    : m_file(fileName), m_key(key), m_mode(mode), m_headerLength(header.size()),
      m_random(fillerSeed ? *fillerSeed : QRandomGenerator::global()->generate())
{
    m_work.resize(ChunkSize);
    if (mode == fmCreate)
        CreateLayout(header);
    else
        OpenForReading(header);
}

TBWEncryptedFileStream::~TBWEncryptedFileStream()
{
    // The tail belongs at the end, wherever the caller left the position. It continues the
    // generator that made the filler, so a fixed seed repeats both.
    if (m_mode == fmCreate && m_valid && m_file.seek(m_file.size()))
        WriteRandomBytes(DataPaddingLength - m_fillerCount, 1, DataFillerMax, false);
    m_file.close();
}

void TBWEncryptedFileStream::OpenForReading(const QByteArray& header)
{
    if (!m_file.open(QIODevice::ReadOnly) || m_file.read(m_headerLength) != header)
        return;
    // Valid from here on, so that Read deciphers the filler.
    m_valid = true;
    // The order matters: PayloadLeft needs the filler count that FindSentinel has just stored.
    m_valid = FindSentinel() && PayloadLeft() >= 0;
}

// The filler ends at the first byte that deciphers to the sentinel.
bool TBWEncryptedFileStream::FindSentinel()
{
    // The count equals the filler bytes before the sentinel: 0 means no filler and is refused, 112
    // is the last one accepted.
    for (int count = 0; count <= DataFillerMax; ++count) {
        char byte = 0;
        if (Read(&byte, 1) != 1)
            return false;
        if (quint8(byte) == DataSentinel) {
            m_fillerCount = count;
            return count >= DataFillerMin;
        }
    }
    return false;
}

void TBWEncryptedFileStream::CreateLayout(const QByteArray& header)
{
    if (!m_file.open(QIODevice::WriteOnly | QIODevice::Truncate) || m_file.write(header) != m_headerLength)
        return;
    m_valid = true;
    m_fillerCount = int(m_random.bounded(DataFillerMin, DataFillerMax + 1));
    WriteRandomBytes(m_fillerCount, 0, 254, true);
    const char sentinel = char(DataSentinel);
    Write(&sentinel, 1);
}

void TBWEncryptedFileStream::WriteRandomBytes(int count, int lowest, int highest, bool avoidSentinel)
{
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes) {
        int value;
        do
            value = int(m_random.bounded(lowest, highest + 1));
        while (avoidSentinel && value == DataSentinel);
        byte = char(value);
    }
    Write(bytes.constData(), count);
}

qint64 TBWEncryptedFileStream::PayloadLeft() const
{
    const qint64 tail = DataPaddingLength - m_fillerCount;
    // With filler 40 the tail is 73: in a 128-byte file at position 45, 10 payload bytes are left.
    // Inside the tail the result is negative.
    return m_file.size() - tail - m_file.pos();
}

qint64 TBWEncryptedFileStream::Read(char* buffer, qint64 count)
{
    qint64 done = 0;
    while (m_valid && done < count) {
        const qint64 position = m_file.pos();
        // Nothing here stops at the tail; a caller that wants payload only must ask PayloadLeft
        // first.
        const qint64 got = m_file.read(m_work.data(), std::min(ChunkSize, count - done));
        if (got <= 0)
            break;
        Cipher(m_work.constData(), buffer + done, got, position);
        done += got;
    }
    return done;
}

qint64 TBWEncryptedFileStream::Write(const char* buffer, qint64 count)
{
    qint64 done = 0;
    while (m_valid && done < count) {
        const qint64 length = std::min(ChunkSize, count - done);
        // Enciphered into the work buffer, so the caller's bytes stay unchanged.
        Cipher(buffer + done, m_work.data(), length, m_file.pos());
        const qint64 written = m_file.write(m_work.constData(), length);
        if (written <= 0)
            break;
        done += written;
        if (written < length)
            break;
    }
    return done;
}

// The key index comes from the file position, so moving the stream,
// reading past the end or using several streams at once never puts the
// key out of step with the bytes.
void TBWEncryptedFileStream::Cipher(const char* source, char* target, qint64 count, qint64 position) const
{
    // The 8-bit index wraps by itself: with a 4-byte header, position 260 uses key[0] again, as
    // position 4 did.
    quint8 k = quint8(position - m_headerLength);
    for (qint64 i = 0; i < count; ++i)
        target[i] = char(quint8(source[i]) ^ m_key[k++]);
}
