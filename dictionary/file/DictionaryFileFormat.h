#pragma once
// The fixed parts of the dictionary file: names, constants, the scrambling
// routine, the CRC update and the key built from the header checksum.
#include <QByteArray>
#include <QString>
#include <QtGlobal>

// File names inside the data folder.
inline const QString MainDictFileName = QStringLiteral("MainDict.bw1");
inline const QString BackupDictFileName = QStringLiteral("BackupDict.bw1");
inline const QString TempDictFileName = QStringLiteral("MainDict.tmp");
inline const QString RestoredAwayFileName = QStringLiteral("MainDict.bak");

// "bw01" at the start of every file.
inline constexpr char DictFileMagic[4] = {'b', 'w', '0', '1'};

// The three constants of the format; every file of this program uses them.
inline constexpr quint32 DictHeaderSeed = 0x5A3C96E1u;  // seed of the header checksum
inline constexpr quint32 DictHeaderMask = 0xC3A5F00Fu;  // mask of the stored header word
inline constexpr quint32 DictFieldMaskBase = 0x6B1D2E47u; // forms the field mask with H

// The store is scrambled in pieces of this size, each from a fresh keystream.
inline constexpr int DictStoreChunkSize = 16384;
// Highest entry and definition count a file may declare.
inline constexpr qint32 DictMaxRecordCount = 50000000;
inline constexpr int DictKeySize = 256;

// Scrambles or unscrambles Count bytes of Buffer in place with Key (the
// same call does both). An empty key, a null buffer or a Count below 1
// does nothing.
void ScrambleBuffer(void* Buffer, const QByteArray& Key, int Count);

// Continues the reflected CRC-32 (polynomial 0xEDB88320) over Count bytes,
// with no initial or final inversion. A null Data or a Count below 1
// returns Crc unchanged.
quint32 UpdateCrc32(quint32 Crc, const void* Data, int Count);

// The 256-byte key that scrambles a file whose header checksum is H.
QByteArray MakeDictionaryKey(quint32 H);

// The keystream of one store chunk: every chunk starts the keystream
// afresh, so one pad XORed over each chunk scrambles the whole store.
class TStoreScrambler {
public:
    explicit TStoreScrambler(const QByteArray& Key);
    // Scrambles or unscrambles Count bytes of Data as consecutive chunks.
    void Apply(char* Data, qint64 Count) const;

private:
    QByteArray m_pad;
};
