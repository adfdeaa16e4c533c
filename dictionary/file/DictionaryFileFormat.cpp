/*
 * Supplies the primitives that the dictionary file's reader and writer share: a keystream XOR, a
 * raw CRC-32 step and the key derived from H. TStoreScrambler runs the keystream once into a pad
 * and reuses it for each chunk.
 */
#include "dictionary/file/DictionaryFileFormat.h"

#include <cstring>

#include <zlib.h>

void ScrambleBuffer(void* Buffer, const QByteArray& Key, int Count)
{
    const qsizetype n = Key.size();
    if (!Buffer || n < 1 || Count < 1)
        return;
    auto* bytes = static_cast<quint8*>(Buffer);
    const auto* key = reinterpret_cast<const quint8*>(Key.constData());
    // The state starts as the last key byte and the key is walked backwards, wrapping to its end.
    // Neither depends on the data, which is why a second pass restores it. With a last key byte of
    // 0x12, bit 3 is clear, so s becomes 0x13, inverted 0xEC, rotated right 0x76; the first byte
    // is XORed with 0x12 ^ 0x76 = 0x64.
    quint8 s = key[n - 1];
    qsizetype k = n - 1;
    for (int i = 0; i < Count; ++i) {
        if (!(s & 0x08))
            s ^= 0x01;
        s = quint8(~s);
        s = quint8((s >> 1) | (s << 7));
        bytes[i] ^= key[k] ^ s;
        if (--k < 0)
            k = n - 1;
    }
}

quint32 UpdateCrc32(quint32 Crc, const void* Data, int Count)
{
    if (!Data || Count < 1)
        return Crc;
    // zlib inverts before and after; undoing both leaves the plain update.
    return ~quint32(crc32_z(~Crc, static_cast<const Bytef*>(Data), size_t(Count)));
}

// The key is a pure function of H, so a reader rebuilds it from the header word alone. Changing a
// step here makes existing files unreadable.
QByteArray MakeDictionaryKey(quint32 H)
{
    QByteArray key(DictKeySize, Qt::Uninitialized);
    for (int i = 0; i < DictKeySize; ++i) {
        // A 32-bit finaliser over H and the position: every byte depends
        // on every bit of H.
        quint32 z = H + quint32(i + 1) * 0x9E3779B9u;
        z ^= z >> 16;
        z *= 0x85EBCA6Bu;
        z ^= z >> 13;
        z *= 0xC2B2AE35u;
        z ^= z >> 16;
        key[i] = char(z >> 24);
    }
    return key;
}

TStoreScrambler::TStoreScrambler(const QByteArray& Key) : m_pad(DictStoreChunkSize, '\0')
{
    // Scrambling zeros leaves the bare keystream in the pad.
    ScrambleBuffer(m_pad.data(), Key, m_pad.size());
}

void TStoreScrambler::Apply(char* Data, qint64 Count) const
{
    const char* pad = m_pad.constData();
    for (qint64 start = 0; start < Count; start += DictStoreChunkSize) {
        const qint64 piece = qMin<qint64>(DictStoreChunkSize, Count - start);
        char* chunk = Data + start;
        // Eight bytes at a time; the compiler vectorises the loop.
        qint64 i = 0;
        for (; i + 8 <= piece; i += 8) {
            quint64 a, b;
            // Copying through memcpy lets chunk have any alignment.
            std::memcpy(&a, chunk + i, 8);
            std::memcpy(&b, pad + i, 8);
            a ^= b;
            std::memcpy(chunk + i, &a, 8);
        }
        for (; i < piece; ++i)
            chunk[i] ^= pad[i];
    }
}
