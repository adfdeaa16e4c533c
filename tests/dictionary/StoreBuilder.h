/*
 * Appends records to a single byte array, each call returning the builder so that calls can be
 * chained. Headword and Definition write a tag word, rank and frequency, then single-byte fields
 * and zero-terminated strings, and pad to four bytes. Word, Deleted and Raw append without
 * padding.
 */
#pragma once
// Builds record-store bytes by hand, word by word, for tests of the record
// layout and of code that reads stores it did not write.
#include <QByteArray>
#include <QString>
#include <QtEndian>

class TStoreBuilder {
public:
    TStoreBuilder& Word(quint32 value)
    {
        char b[4];
        qToLittleEndian<quint32>(value, b);
        m_bytes.append(b, 4);
        return *this;
    }

    TStoreBuilder& Headword(qint32 rank, qint32 frequency, quint8 codes, quint8 flags, const QString& simplified,
                            const QString& traditional, const QByteArray& pinyin, const QByteArray& cantonese)
    {
        Word(0xFFFF0000u).Word(quint32(rank)).Word(quint32(frequency));
        m_bytes.append(char(codes)).append(char(flags));
        AppendWide(simplified);
        AppendWide(traditional);
        // With one character in each wide string, Pinyin "ma1" and no Cantonese, the record takes
        // 12 + 2 + 4 + 4 + 4 + 1 = 27 bytes and is padded to 28.
        m_bytes.append(pinyin).append('\0').append(cantonese).append('\0');
        return Pad();
    }

    TStoreBuilder& Definition(qint32 rank, quint8 language, const QByteArray& text, const QByteArray& notes = {},
                              quint8 flags = 0, quint8 partOfSpeech = 0, quint8 category = 0, quint8 level = 0,
                              qint32 frequency = 0)
    {
        Word(0xFFFE0000u).Word(quint32(rank)).Word(quint32(frequency));
        m_bytes.append(char(language)).append(char(level)).append(char(flags)).append(char(partOfSpeech));
        m_bytes.append(char(category)).append(text).append('\0').append(notes).append('\0');
        return Pad();
    }

    // The count is in 32-bit words, not bytes: 3 appends twelve 0xFF bytes.
    TStoreBuilder& Deleted(int words)
    {
        for (int i = 0; i < words; ++i)
            Word(0xFFFFFFFFu);
        return *this;
    }

    TStoreBuilder& Raw(const QByteArray& bytes)
    {
        m_bytes.append(bytes);
        return *this;
    }

    QByteArray Bytes() const { return m_bytes; }

private:
    void AppendWide(const QString& text)
    {
        // The size counts UTF-16 units, two bytes each, and the terminator is two bytes as well.
        m_bytes.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
        m_bytes.append(2, '\0');
    }

    TStoreBuilder& Pad()
    {
        while (m_bytes.size() % 4)
            m_bytes.append('\0');
        return *this;
    }

    QByteArray m_bytes;
};
