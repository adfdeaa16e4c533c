/*
 * Checks zip archives written and read by the program, with libzip opened directly where the
 * stored method or the compressed size matters. The fixture gives each test its own temporary
 * folder and builds two kinds of archive there: a sound sample with two members, and one whose
 * headers claim a chosen size. Tests then read members through TZipReader by index, with a cap on
 * the size, and expect a failed read to leave the output empty and an error text behind. Later
 * tests cover replacing an old file, progress and stopping, and members deflated beforehand by
 * TZipDeflater.
 */
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

#include <zip.h>

#include "platform/files/ZipArchive.h"
#include "platform/files/ZipDeflater.h"
#include "tests/support/HostileZip.h"
#include "tests/support/LimitedMemoryRun.h"

namespace {

class ZipArchiveTest : public ::testing::Test {
protected:
    QString PathOf(const QString& name) const { return m_dir.filePath(name); }

    // The assertion returns from this helper only, not from the test that calls it. The file is
    // closed on return, so the bytes can be read back at once.
    void WriteFile(const QString& name, const QByteArray& bytes) const
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // A missing file and an empty one both give an empty array, so a caller that depends on the
    // contents has to check for that itself.
    QByteArray ReadFile(const QString& name) const
    {
        QFile file(PathOf(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // An archive holding a compressible member and a small one.
    QString MakeSample()
    {
        const QString path = PathOf("sample.zip");
        QString error;
        // EXPECT is used because ASSERT cannot stand in a function that returns a value. The tests
        // rely on this order: the dictionary is member 0, the name outside ASCII is member 1.
        EXPECT_TRUE(WriteZipArchive(path, {{"MainDict.bw1", Payload()}, {u"目录/詞.txt"_qs, "abc"}}, error))
            << error.toStdString();
        return path;
    }

    // The headers record claimedSize whatever the length of data is. The path is the same for
    // every call, so a later archive replaces the earlier one.
    QString MakeClaiming(quint32 claimedSize, const QByteArray& data)
    {
        const QString path = PathOf("claiming.zip");
        EXPECT_TRUE(WriteZipClaimingSize(path, "MainDict.bw1", data, claimedSize));
        return path;
    }

    // 16 characters repeated 4096 times make 65536 bytes, regular enough to deflate to a small
    // fraction.
    static QByteArray Payload() { return QByteArray("0123456789abcdef").repeated(4096); }

    QTemporaryDir m_dir;
};

TEST_F(ZipArchiveTest, RoundTripFindsMembersWithoutRegardToCase)
{
    TZipReader reader;
    ASSERT_TRUE(reader.Open(MakeSample()));
    EXPECT_EQ(reader.MemberNames(), QStringList({"MainDict.bw1", u"目录/詞.txt"_qs}));
    EXPECT_EQ(reader.FindMember("maindict.BW1"), 0);
    EXPECT_EQ(reader.FindMember(u"目录/詞.TXT"_qs), 1);
    // The whole name must match: the name without its extension finds nothing and gives -1.
    EXPECT_EQ(reader.FindMember("MainDict"), -1);
    EXPECT_EQ(reader.FindMember("maindict.BW1", Qt::CaseSensitive), -1);
    EXPECT_EQ(reader.FindMember(u"目录/詞.txt"_qs, Qt::CaseSensitive), 1);
    EXPECT_EQ(reader.MemberSize(0), Payload().size());

    QByteArray data;
    // The cap equals the member's size and the read succeeds, so the cap is inclusive; one byte
    // less is refused in a later test.
    ASSERT_TRUE(reader.ReadMember(0, data, Payload().size()));
    EXPECT_EQ(data, Payload());
    ASSERT_TRUE(reader.ReadMember(1, data, 3));
    EXPECT_EQ(data, QByteArray("abc"));
}

TEST_F(ZipArchiveTest, MembersAreDeflatedAtTheHighestLevel)
{
    const QString path = MakeSample();
    int code = 0;
    // libzip reads the archive itself, so the check does not rest on the reader under test.
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    ASSERT_NE(archive, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(archive, 0, 0, &stat), 0);
    EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
    // With 65536 bytes the bound is 65536 / 20 = 3276 bytes in whole numbers.
    EXPECT_LT(stat.comp_size, stat.size / 20);
    // Discarding closes the archive and frees it without writing anything back.
    zip_discard(archive);
}

TEST_F(ZipArchiveTest, StoredMembersAreWrittenUncompressed)
{
    const QString path = PathOf("stored.zip");
    QString error;
    // The third value asks for a member to be stored; a.txt leaves it out and is deflated. The
    // stored member must come first: its 30-byte header is followed by 8 bytes of name and 20 of
    // data, the 28 bytes compared at the end. An extra field in that header would shift the data
    // and fail the test.
    ASSERT_TRUE(WriteZipArchive(path, {{"mimetype", "application/epub+zip", true}, {"a.txt", Payload()}}, error))
        << error.toStdString();
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code);
    ASSERT_NE(archive, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(archive, 0, 0, &stat), 0);
    EXPECT_EQ(stat.comp_method, ZIP_CM_STORE);
    ASSERT_EQ(zip_stat_index(archive, 1, 0, &stat), 0);
    EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
    zip_discard(archive);
    // An ePub reader finds the stored bytes at a fixed place: right after
    // the first local header and its name.
    EXPECT_EQ(ReadFile("stored.zip").mid(30, 28), QByteArray("mimetypeapplication/epub+zip"));
}

TEST_F(ZipArchiveTest, ReadRefusesBadIndexesAndMembersAboveTheCap)
{
    TZipReader reader;
    ASSERT_TRUE(reader.Open(MakeSample()));
    // Filled beforehand to show that a refused read clears the output rather than leaving old
    // bytes in it.
    QByteArray data = "stale";
    EXPECT_FALSE(reader.ReadMember(0, data, Payload().size() - 1));
    EXPECT_TRUE(data.isEmpty());
    EXPECT_FALSE(reader.ErrorText().isEmpty());
    // The sample has members 0 and 1, so 2 is the first index past the end. The cap is large here,
    // so only the index can be the reason for the refusal.
    EXPECT_FALSE(reader.ReadMember(2, data, 1 << 20));
    EXPECT_FALSE(reader.ReadMember(-1, data, 1 << 20));
    EXPECT_EQ(reader.MemberSize(7), -1);
}

TEST_F(ZipArchiveTest, BadArchivesFailCleanly)
{
    const QByteArray good = ReadFile(QFileInfo(MakeSample()).fileName());
    ASSERT_FALSE(good.isEmpty());
    QByteArray damagedData = good;
    // The header takes 30 bytes and the name 12, so the data starts at 42 and byte 60 lies 18
    // bytes into it. XOR with a value other than zero is sure to change the byte.
    damagedData[60] = char(damagedData[60] ^ 0x5A);   // inside the first member's deflated bytes
    // The 22 bytes cut off in "no directory" are the end record of a zip file without a comment,
    // which a reader needs to find the directory.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty", QByteArray()},
        {"text", QByteArray("this is not a zip archive at all")},
        {"truncated", good.left(good.size() / 2)},
        {"no directory", good.left(good.size() - 22)},
        {"damaged data", damagedData},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        WriteFile("bad.zip", c.bytes);
        // Either the archive does not open or its member does not read.
        TZipReader reader;
        QByteArray data;
        const bool opened = reader.Open(PathOf("bad.zip"));
        // Damage to the data alone leaves the directory readable, so such an archive may open and
        // fail only at the read. If the name is not found, the index -1 is refused as well.
        if (opened)
            EXPECT_FALSE(reader.ReadMember(reader.FindMember("MainDict.bw1"), data, 1 << 20));
        EXPECT_FALSE(reader.ErrorText().isEmpty());
        EXPECT_TRUE(data.isEmpty());
    }
    TZipReader reader;
    EXPECT_FALSE(reader.Open(PathOf("missing.zip")));
    EXPECT_FALSE(reader.IsOpen());
    EXPECT_TRUE(reader.MemberNames().isEmpty());
    EXPECT_EQ(reader.FindMember("x"), -1);
}

TEST_F(ZipArchiveTest, ASizeClaimedByTheHeadersIsNeverAllocatedAtOnce)
{
    // About half a gigabyte claimed by a tiny archive, read where memory
    // may grow by only 64 MB: the read fails cleanly instead of throwing.
    const QString path = MakeClaiming(536870896u, "short data");
    // Shows that the file really is tiny, so the size reported further down can come only from the
    // headers.
    EXPECT_LT(ReadFile("claiming.zip").size(), 200);
    // All conditions are joined into one result, because the function runs under the memory limit
    // and hands back a single value. The cap of 1 << 30 is above the claimed 536870896, so the cap
    // is not what refuses the member.
    const auto readClaimed = [&path] {
        TZipReader reader;
        QByteArray data;
        // Failing for the size, not for memory running out.
        return reader.Open(path) && reader.MemberSize(0) == 536870896 && !reader.ReadMember(0, data, 1 << 30)
               && data.isEmpty() && reader.ErrorText() == "Member data does not match its recorded size";
    };
    EXPECT_EQ(RunWithLimitedMemory(readClaimed, qint64(64) << 20), 1);
}

TEST_F(ZipArchiveTest, AMemberMustMatchItsRecordedSize)
{
    // Claims above and below the real size both fail; so does data beyond
    // the cap, whatever the headers say.
    const QByteArray data = Payload();
    // The payload has 65536 bytes, so the claims are 65537, 65535 and 16. The cap of 65537 used
    // below admits each of them, which leaves the mismatch as the reason for the failure.
    for (const quint32 claimed : {quint32(data.size() + 1), quint32(data.size() - 1), 16u}) {
        SCOPED_TRACE(claimed);
        TZipReader reader;
        QByteArray read;
        ASSERT_TRUE(reader.Open(MakeClaiming(claimed, data)));
        EXPECT_FALSE(reader.ReadMember(0, read, data.size() + 1));
        EXPECT_TRUE(read.isEmpty());
        EXPECT_FALSE(reader.ErrorText().isEmpty());
    }
    TZipReader reader;
    QByteArray read;
    ASSERT_TRUE(reader.Open(MakeClaiming(16, data)));
    // The claim of 16 passes a cap of 1000, but the 65536 real bytes do not: the cap has to hold
    // for the data as it is inflated, not only for the recorded size.
    EXPECT_FALSE(reader.ReadMember(0, read, 1000));
    EXPECT_EQ(reader.ErrorText(), "Member too large");
}

TEST_F(ZipArchiveTest, WriteReplacesAnOldFileAndReportsFailures)
{
    WriteFile("out.zip", "old contents");
    QString error;
    ASSERT_TRUE(WriteZipArchive(PathOf("out.zip"), {{"a.txt", "new"}}, error));
    TZipReader reader;
    ASSERT_TRUE(reader.Open(PathOf("out.zip")));
    EXPECT_EQ(reader.MemberNames(), QStringList("a.txt"));

    EXPECT_FALSE(WriteZipArchive(PathOf("no/such/folder/x.zip"), {{"a.txt", "x"}}, error));
    EXPECT_FALSE(error.isEmpty());
    // An archive without members is refused, and no file may appear for it.
    EXPECT_FALSE(WriteZipArchive(PathOf("none.zip"), {}, error));
    EXPECT_FALSE(QFile::exists(PathOf("none.zip")));
}

// The progress rises to 100 while a write goes on; a stop leaves the file
// that was there. (libzip counts the deflated bytes written: the member
// does not compress, as the enciphered dictionary file does not.)
TEST_F(ZipArchiveTest, ProgressIsReportedAndAStopKeepsTheOldFile)
{
    QByteArray big(4 << 20, Qt::Uninitialized);
    // The fixed seed gives the same noise on every run. The buffer is filled as 32-bit numbers,
    // hence the size divided by 4.
    QRandomGenerator(7).fillRange(reinterpret_cast<quint32*>(big.data()), big.size() / 4);
    QString error;
    QList<int> reported;
    ASSERT_TRUE(WriteZipArchive(PathOf("out.zip"), {{"big.bin", big}}, error, ZipBestCompression,
                                [&reported](int percent) {
                                    reported.append(percent);
                                    // True lets the write go on; false, as in the second write
                                    // below, stops it.
                                    return true;
                                }));
    ASSERT_GE(reported.size(), 3);
    EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    EXPECT_GE(reported.last(), 99);

    const QByteArray before = ReadFile("out.zip");
    int calls = 0;
    // The first report answers 1 < 2 and goes on, the second 2 < 2 and stops, so the write is cut
    // off after it has begun.
    EXPECT_FALSE(WriteZipArchive(PathOf("out.zip"), {{"other.bin", big}}, error, ZipBestCompression,
                                 [&calls](int) { return ++calls < 2; }));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(ReadFile("out.zip"), before);
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList("out.zip")) << "a temporary file was left";
}

// A member deflated as it was written, in pieces of every size, goes into
// the archive as it is (not deflated twice) and reads back whole, its CRC
// checked by the reader; an empty one too.
TEST_F(ZipArchiveTest, DeflatedMembersGoInAsTheyAreAndReadBackWhole)
{
    QByteArray noise(300 << 10, Qt::Uninitialized);
    QRandomGenerator(3).fillRange(reinterpret_cast<quint32*>(noise.data()), noise.size() / 4);
    // Regular text on both sides of noise makes the deflater handle both kinds of data in one
    // stream, 897027 bytes in all.
    const QByteArray text = Payload() + noise + Payload().repeated(8) + "end";
    TZipMember members[2];
    for (const QByteArray& bytes : {text, QByteArray()}) {
        TZipDeflater deflater;
        // The pieces grow as 1, 8, 57, 400, 2801 and so on, wrapping at 400009, so their borders
        // fall at uneven places. The last piece is cut to what remains, hence the qMin. For the
        // empty array the loop does not run, and Finish follows without a write.
        for (qsizetype at = 0, piece = 1; at < bytes.size(); at += piece, piece = piece * 7 % 400009 + 1)
            ASSERT_EQ(deflater.write(bytes.mid(at, piece)), qMin(piece, bytes.size() - at));
        TZipMember& member = members[bytes.isEmpty() ? 1 : 0];
        ASSERT_TRUE(deflater.Finish(bytes.isEmpty() ? u"empty.xml"_qs : u"part.xml"_qs, member));
        EXPECT_TRUE(member.Deflated);
        EXPECT_EQ(member.Size, bytes.size());
    }
    QString error;
    ASSERT_TRUE(WriteZipArchive(PathOf("deflated.zip"), {{"a.txt", "abc"}, members[0], members[1]}, error))
        << error.toStdString();
    TZipReader reader;
    ASSERT_TRUE(reader.Open(PathOf("deflated.zip")));
    QByteArray read;
    ASSERT_TRUE(reader.ReadMember(1, read, 1 << 24)) << reader.ErrorText().toStdString();
    // Compared as a plain truth value, since EXPECT_EQ would print both arrays of nearly 900 KB on
    // a failure.
    EXPECT_TRUE(read == text);
    ASSERT_TRUE(reader.ReadMember(2, read, 16));
    EXPECT_TRUE(read.isEmpty());
    reader.Close();
    int code = 0;
    zip_t* archive = zip_open(QFile::encodeName(PathOf("deflated.zip")).constData(), ZIP_RDONLY, &code);
    ASSERT_NE(archive, nullptr);
    zip_stat_t stat;
    ASSERT_EQ(zip_stat_index(archive, 1, 0, &stat), 0);
    EXPECT_EQ(stat.comp_method, ZIP_CM_DEFLATE);
    // Data holds the deflated bytes while Size holds the plain length. Equal lengths here show
    // that the archive took the bytes over unchanged.
    EXPECT_EQ(qint64(stat.comp_size), members[0].Data.size());
    zip_discard(archive);
}

} // namespace
