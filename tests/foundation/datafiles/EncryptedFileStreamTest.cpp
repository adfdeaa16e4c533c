/*
 * Checks the encrypted stream from both sides: files it writes are deciphered here by hand, and
 * files it reads are laid out here by hand, so that an error shared by writer and reader cannot
 * hide. After the plain header come filler, sentinel, payload and tail, XORed with a repeating
 * 256-byte key. Filler and tail together have a fixed length, so the payload's size follows from
 * the file's size although it is not stored.
 */
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/datafiles/EncryptedFileStream.h"

namespace {

const QByteArray Header = DataHeaderBw2;
// The stream uses the key it is handed, so this name need not match the data.bw2 that the tests
// write.
const TBWKeyTable Key = DataFileKey("Test.bw2");

// A fixed seed gives the same bytes at every run, which makes a failure repeatable.
QByteArray RandomBytes(qint64 count, quint32 seed)
{
    QRandomGenerator random(seed);
    QByteArray bytes(count, Qt::Uninitialized);
    for (char& byte : bytes)
        byte = char(random.bounded(256));
    return bytes;
}

// The layout written independently of the stream: header, n filler bytes,
// sentinel, payload, tail; all but the header enciphered by offset.
QByteArray LayoutFile(int n, const QByteArray& payload, const TBWKeyTable& key = Key)
{
    QByteArray plain;
    // The first sentinel ends the filler, so a filler byte that would equal it becomes 0.
    for (int i = 0; i < n; ++i)
        plain.append(char(i * 7 % 255 == DataSentinel ? 0 : i * 7 % 255));
    plain.append(char(DataSentinel));
    plain.append(payload);
    // The tail takes what the filler leaves of the padding: with n = 40 it has 73 bytes, running
    // from 1 up to 73.
    for (int i = 0; i < DataPaddingLength - n; ++i)
        plain.append(char(1 + i % 112));
    // The key starts with the first byte after the header, not with the start of the file.
    for (qsizetype i = 0; i < plain.size(); ++i)
        plain[i] = char(quint8(plain[i]) ^ key[i % 256]);
    return Header + plain;
}

class EncryptedFileStreamTest : public ::testing::Test {
protected:
    QString Path(const QString& name = "data.bw2") const { return dir.filePath(name); }

    // A failed ASSERT leaves only this helper; the calling test goes on.
    void Store(const QByteArray& bytes, const QString& name = "data.bw2") const
    {
        QFile file(Path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QByteArray Load(const QString& name = "data.bw2") const
    {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

// Nothing, one byte, exactly 16 KB, one byte more, and a size well past it, to show bytes lost or
// doubled at a block boundary.
const qint64 PayloadSizes[] = {0, 1, 16384, 16385, 20000};

TEST_F(EncryptedFileStreamTest, WriterLaysOutHeaderFillerSentinelPayloadAndTail)
{
    for (qint64 size : PayloadSizes) {
        const QByteArray payload = RandomBytes(size, quint32(size));
        {
            // The inner block destroys the stream before the file is loaded; no other call tells
            // it that the payload is complete and the tail can follow.
            TBWEncryptedFileStream stream(Path(), Header, Key, fmCreate);
            ASSERT_TRUE(stream.IsValid());
            EXPECT_EQ(stream.Write(payload.constData(), size), size);
        }
        const QByteArray file = Load();
        // 114 is the sentinel plus 113 bytes shared by filler and tail.
        ASSERT_EQ(file.size(), Header.size() + 114 + size);
        ASSERT_TRUE(file.startsWith(Header));
        QByteArray plain = file.mid(Header.size());
        for (qsizetype i = 0; i < plain.size(); ++i)
            plain[i] = char(quint8(plain[i]) ^ Key[i % 256]);
        // The first match is the real sentinel only if the filler is free of that value; a stray
        // one would shift the payload and fail the comparison below.
        const int n = int(plain.indexOf(char(DataSentinel)));
        ASSERT_GE(n, DataFillerMin);
        ASSERT_LE(n, DataFillerMax);
        EXPECT_EQ(plain.mid(n + 1, size), payload);
        for (char tail : plain.mid(n + 1 + size)) {
            EXPECT_GE(quint8(tail), 1);
            EXPECT_LE(quint8(tail), 112);
        }
    }
}

TEST_F(EncryptedFileStreamTest, WrittenFilesReadBack)
{
    for (qint64 size : PayloadSizes) {
        const QByteArray payload = RandomBytes(size, 7);
        {
            TBWEncryptedFileStream stream(Path(), Header, Key, fmCreate);
            stream.Write(payload.constData(), size);
        }
        TBWEncryptedFileStream stream(Path(), Header, Key, fmOpenRead);
        ASSERT_TRUE(stream.IsValid());
        EXPECT_EQ(stream.PayloadLeft(), size);
        QByteArray read(size, Qt::Uninitialized);
        EXPECT_EQ(stream.Read(read.data(), size), size);
        EXPECT_EQ(read, payload);
    }
}

TEST_F(EncryptedFileStreamTest, ReaderFindsThePayloadBehindEveryFillerLength)
{
    // The writer settles its own filler length, so the whole range can be covered only with files
    // made by hand.
    for (qint64 size : PayloadSizes) {
        const QByteArray payload = RandomBytes(size, 3);
        for (int n = DataFillerMin; n <= DataFillerMax; ++n) {
            Store(LayoutFile(n, payload));
            TBWEncryptedFileStream stream(Path(), Header, Key, fmOpenRead);
            ASSERT_TRUE(stream.IsValid()) << n;
            EXPECT_EQ(stream.FillerCount(), n);
            EXPECT_EQ(stream.PayloadLeft(), size);
            QByteArray read(size, Qt::Uninitialized);
            ASSERT_EQ(stream.Read(read.data(), size), size);
            ASSERT_EQ(read, payload) << "filler " << n << ", payload " << size;
        }
    }
}

// Moving the stream, and reading past the end, must not put the key out of
// step with the bytes.
TEST_F(EncryptedFileStreamTest, KeyFollowsTheFilePosition)
{
    const QByteArray payload = RandomBytes(1000, 11);
    Store(LayoutFile(40, payload));
    TBWEncryptedFileStream stream(Path(), Header, Key, fmOpenRead);
    // An opened stream stands on the first payload byte, behind the filler, so payload offsets are
    // added to this position.
    const qint64 start = stream.Position();
    char piece[10];
    QByteArray all(2000, Qt::Uninitialized);

    stream.Read(piece, 10);
    ASSERT_TRUE(stream.Seek(start + 500));   // forward
    stream.Read(piece, 10);
    EXPECT_EQ(QByteArray(piece, 10), payload.mid(500, 10));

    ASSERT_TRUE(stream.Seek(start + 3));   // back
    stream.Read(piece, 10);
    EXPECT_EQ(QByteArray(piece, 10), payload.mid(3, 10));

    ASSERT_TRUE(stream.Seek(start + 995));   // past the end, then back
    // Reading does not stop at the payload's end: after 995 of 1000 bytes, 5 are left, and the
    // tail behind a filler of 40 adds 113 - 40 = 73.
    EXPECT_EQ(stream.Read(all.data(), 2000), 5 + 73);
    ASSERT_TRUE(stream.Seek(start));
    EXPECT_EQ(stream.Read(all.data(), 1000), 1000);
    EXPECT_EQ(all.left(1000), payload);
}

TEST_F(EncryptedFileStreamTest, TwoStreamsDoNotDisturbEachOther)
{
    const TBWKeyTable otherKey = DataFileKey("Other.bw2");
    ASSERT_NE(Key, otherKey);
    const QByteArray a = RandomBytes(300, 1);
    const QByteArray b = RandomBytes(300, 2);
    // Different keys and filler lengths put the two streams at different key offsets, so state
    // shared between them would garble the text.
    Store(LayoutFile(5, a), "a.bw2");
    Store(LayoutFile(90, b, otherKey), "b.bw2");
    TBWEncryptedFileStream first(Path("a.bw2"), Header, Key, fmOpenRead);
    TBWEncryptedFileStream second(Path("b.bw2"), Header, otherKey, fmOpenRead);
    QByteArray readA(300, Qt::Uninitialized), readB(300, Qt::Uninitialized);
    // Reads in turns of 7 bytes; the last turn, at 294, takes the remaining 6.
    for (int at = 0; at < 300; at += 7) {
        const int count = std::min(7, 300 - at);
        first.Read(readA.data() + at, count);
        second.Read(readB.data() + at, count);
    }
    EXPECT_EQ(readA, a);
    EXPECT_EQ(readB, b);
}

TEST_F(EncryptedFileStreamTest, DamagedFilesAreRejected)
{
    const QByteArray good = LayoutFile(12, QByteArray("payload"));
    QByteArray noSentinel = Header;
    // These decipher to 0 up to 112, none of them the sentinel. A good file is appended below, so
    // that the file is not refused merely for being short.
    for (int i = 0; i < 113; ++i)
        noSentinel.append(char(quint8(i % 200) ^ Key[i]));
    // The cut of 10 bytes is more than the 7 of the payload, which leaves the file shorter than
    // header, sentinel and padding alone.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"wrong header", "BWD1" + good.mid(4)},
        {"short header", Header.left(2)},
        {"no sentinel within 113 bytes", noSentinel + good},
        {"no filler before the sentinel", LayoutFile(0, QByteArray("payload"))},
        {"tail cut short", good.left(good.size() - 10)},
        {"empty file", QByteArray()},
    };
    for (const auto& c : cases) {
        Store(c.bytes);
        TBWEncryptedFileStream stream(Path(), Header, Key, fmOpenRead);
        EXPECT_FALSE(stream.IsValid()) << c.name;
        char byte;
        // A rejected stream must report 0 bytes read and not hand out raw ones.
        EXPECT_EQ(stream.Read(&byte, 1), 0) << c.name;
    }
    TBWEncryptedFileStream missing(Path("missing.bw2"), Header, Key, fmOpenRead);
    EXPECT_FALSE(missing.IsValid());
    // Creating a file does not create its missing folders.
    TBWEncryptedFileStream unwritable(Path("no/such/folder.bw2"), Header, Key, fmCreate);
    EXPECT_FALSE(unwritable.IsValid());
    EXPECT_EQ(unwritable.Write("x", 1), 0);
}

}  // namespace
