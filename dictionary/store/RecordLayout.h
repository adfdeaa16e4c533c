#pragma once
// Byte layout of the dictionary's record store and the bounds-checked reads
// and writes over it. The store is a sequence of 32-bit little-endian words;
// every record starts on a 4-byte boundary with a marker word. Offsets of
// fields are counted from the byte after the marker.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtEndian>
#include <cstring>

static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "headwords are read in place as UTF-16LE");

namespace RecordLayout {

constexpr quint32 HeadwordMarker = 0xFFFF0000u;
constexpr quint32 DefinitionMarker = 0xFFFE0000u;
constexpr quint32 DeletedWord = 0xFFFFFFFFu;

// Words that follow a marker and hold fixed fields (rank, frequency, codes):
// they are never taken for a marker or a deleted word.
constexpr int HeadwordFixedWords = 5;
constexpr int DefinitionFixedWords = 4;

// Headword record.
constexpr int HwRank = 0;
constexpr int HwFrequency = 4;
constexpr int HwCodes = 8;      // level, segmentation frequency and type
constexpr int HwFlags = 9;
constexpr int HwSimplified = 10;
constexpr int MaxHeadwordUnits = 10;
constexpr int MaxReadingBytes = 79;

// Definition record.
constexpr int DefRank = 0;
constexpr int DefFrequency = 4;
constexpr int DefLanguage = 8;
constexpr int DefLevel = 9;
constexpr int DefFlags = 10;
constexpr int DefPartOfSpeech = 11;
constexpr int DefCategory = 12;
constexpr int DefText = 13;
constexpr int MaxDefTextBytes = 200;
constexpr int MaxNotesBytes = 1000;

// Bytes compared when two definition texts are tested for equality.
constexpr int MaxComparedTextBytes = 500;

constexpr int PadTo4(int n) { return (n + 3) & ~3; }

// Reads within [0, used); anything reaching beyond gives the default.
inline quint32 WordAt(const QByteArray& store, int used, int pos, quint32 def = 0)
{
    if (pos < 0 || pos > used - 4)
        return def;
    return qFromLittleEndian<quint32>(store.constData() + pos);
}

inline qint32 Int32At(const QByteArray& store, int used, int pos, qint32 def)
{
    if (pos < 0 || pos > used - 4)
        return def;
    return qFromLittleEndian<qint32>(store.constData() + pos);
}

inline int ByteAt(const QByteArray& store, int used, int pos, int def)
{
    if (pos < 0 || pos >= used)
        return def;
    return quint8(store.at(pos));
}

// Writes within [0, used); a write that would reach beyond is dropped.
inline void SetInt32At(QByteArray& store, int used, int pos, qint32 value)
{
    if (pos >= 0 && pos <= used - 4)
        qToLittleEndian<qint32>(value, store.data() + pos);
}

inline void SetByteAt(QByteArray& store, int used, int pos, quint8 value)
{
    if (pos >= 0 && pos < used)
        store[pos] = char(value);
}

inline bool IsMarker(quint32 word) { return word == HeadwordMarker || word == DefinitionMarker; }

// Length in bytes of the zero-terminated byte text at pos, looking at most
// maxBytes + 1 bytes and never past used; -1 when no terminator is found.
inline int ByteTextLength(const QByteArray& store, int used, int pos, int maxBytes)
{
    if (pos < 0 || pos >= used)
        return -1;
    const int limit = qMin(used - pos, maxBytes + 1);
    const void* zero = std::memchr(store.constData() + pos, 0, size_t(limit));
    return zero ? int(static_cast<const char*>(zero) - (store.constData() + pos)) : -1;
}

// Length in code units of the zero-terminated UTF-16 text at pos (2-byte
// steps, never past used); -1 when no terminator is found.
inline int WideTextLength(const QByteArray& store, int used, int pos)
{
    for (int p = pos; p >= 0 && p + 2 <= used; p += 2) {
        if (store.at(p) == 0 && store.at(p + 1) == 0)
            return (p - pos) / 2;
    }
    return -1;
}

// The longest prefix of text of at most maxBytes that ends on a character
// boundary and holds no zero byte (a zero would end the stored text early).
QByteArray CutUtf8(const QByteArray& text, int maxBytes);
// The same for UTF-16 text: at most maxUnits code units, no #0, and no
// surrogate pair split.
QString CutUtf16(const QString& text, int maxUnits);

} // namespace RecordLayout
