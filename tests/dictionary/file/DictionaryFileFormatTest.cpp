/*
 * Checks the arithmetic under the dictionary file: scrambling with a key, making the key from a
 * checksum, the CRC update, and the scrambler for a whole store. One short case is worked by hand.
 * The others compare the routines with each other or with a property they must keep, such as
 * scrambling twice giving the text back.
 */
#include <QByteArray>
#include <gtest/gtest.h>

#include "dictionary/file/DictionaryFileFormat.h"

namespace {

TEST(DictionaryFileFormatTest, ScrambleReadsTheKeyBackwardsWithTheRotatingState)
{
    // Worked by hand: state 0x02 -> 0x7E -> 0xC0 -> 0x1F.
    QByteArray buffer(3, '\0');
    // The buffer is all zeros, so the result is the keystream itself, state XOR key byte. The key
    // is read from its last byte and wraps: 7E ^ 02 = 7C, C0 ^ 01 = C1, 1F ^ 02 = 1D.
    ScrambleBuffer(buffer.data(), QByteArray("\x01\x02", 2), buffer.size());
    EXPECT_EQ(buffer, QByteArray("\x7C\xC1\x1D", 3));
}

TEST(DictionaryFileFormatTest, ScrambleIsItsOwnInverseAndIgnoresEmptyInput)
{
    const QByteArray key = MakeDictionaryKey(0x12345678u);
    ASSERT_EQ(key.size(), DictKeySize);
    const QByteArray plain = QByteArray("some plain text of the dictionary ").repeated(40);
    QByteArray buffer = plain;
    ScrambleBuffer(buffer.data(), key, buffer.size());
    EXPECT_NE(buffer, plain);
    ScrambleBuffer(buffer.data(), key, buffer.size());
    EXPECT_EQ(buffer, plain);

    // An empty key, a length of zero and a null buffer each have to return without touching a
    // byte.
    ScrambleBuffer(buffer.data(), QByteArray(), buffer.size());
    ScrambleBuffer(buffer.data(), key, 0);
    ScrambleBuffer(nullptr, key, 10);
    EXPECT_EQ(buffer, plain);
}

TEST(DictionaryFileFormatTest, KeysDifferWithTheHeaderChecksum)
{
    EXPECT_EQ(MakeDictionaryKey(7), MakeDictionaryKey(7));
    EXPECT_NE(MakeDictionaryKey(7), MakeDictionaryKey(6));
}

TEST(DictionaryFileFormatTest, Crc32IsThePlainReflectedUpdate)
{
    const QByteArray check("123456789");
    // The published check value uses an initial and final inversion.
    EXPECT_EQ(~UpdateCrc32(0xFFFFFFFFu, check.constData(), check.size()), 0xCBF43926u);
    EXPECT_EQ(UpdateCrc32(0, QByteArray(4, '\0').constData(), 4), 0u);
    const quint32 whole = UpdateCrc32(0xABCDu, check.constData(), check.size());
    // Feeding the result back in as the start value continues the checksum, so 4 bytes and then 5
    // give the same as 9 at once.
    EXPECT_EQ(UpdateCrc32(UpdateCrc32(0xABCDu, check.constData(), 4), check.constData() + 4, 5), whole);
    EXPECT_EQ(UpdateCrc32(0xABCDu, nullptr, 9), 0xABCDu);
    EXPECT_EQ(UpdateCrc32(0xABCDu, check.constData(), 0), 0xABCDu);
}

TEST(DictionaryFileFormatTest, StoreScramblerRestartsTheKeystreamEveryChunk)
{
    const QByteArray key = MakeDictionaryKey(99);
    QByteArray plain(DictStoreChunkSize * 2 + 3, '\0');
    for (int i = 0; i < plain.size(); ++i)
        plain[i] = char(i * 7);
    QByteArray expected = plain;
    // Calling ScrambleBuffer anew for each chunk restarts the key; the last call covers the 3
    // bytes left over.
    for (qsizetype start = 0; start < expected.size(); start += DictStoreChunkSize)
        ScrambleBuffer(expected.data() + start, key, qMin<qsizetype>(DictStoreChunkSize, expected.size() - start));
    QByteArray fast = plain;
    TStoreScrambler(key).Apply(fast.data(), fast.size());
    EXPECT_EQ(fast, expected);
}

} // namespace
