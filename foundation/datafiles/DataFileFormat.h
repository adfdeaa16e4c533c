#pragma once
// The layout constants and keys of the program's enciphered data files
// (character and pattern tables), shared by the reader and by the tool
// that builds the files.
#include <QByteArray>
#include <QString>
#include <array>

// The 256-byte table that every byte after the header is XORed with.
using TBWKeyTable = std::array<quint8, 256>;

// Headers, stored raw in front of the enciphered part: one for the ".bw1"
// files, one for the ".bw2" files.
inline const QByteArray DataHeaderBw1 = QByteArrayLiteral("BWD1");
inline const QByteArray DataHeaderBw2 = QByteArrayLiteral("BWD2");

// Ends the random filler; filler bytes never take this value.
inline constexpr quint8 DataSentinel = 0xC5;

// Filler (in front of the payload) and tail (after it) are 113 bytes
// together; the filler has 1 to 112 of them.
inline constexpr int DataPaddingLength = 113;
inline constexpr int DataFillerMin = 1;
inline constexpr int DataFillerMax = 112;

// The key of one data file, derived from its name (without folder,
// regardless of case), so the builder and the reader agree on it without
// the key being stored anywhere.
TBWKeyTable DataFileKey(const QString& fileName);

// The header of a data file by its ending: ".bw1" or else ".bw2".
QByteArray DataFileHeader(const QString& fileName);
