// Replacing a file as a whole: on a full disk every way of writing reports
// the failure with the system's reason and leaves the old file as it was.
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/files/DurableFile.h"
#include "platform/files/TextFile.h"
#include "tests/support/FileSizeLimit.h"

namespace {

QByteArray ReadAll(const QString& Path)
{
    QFile file(Path);
    // A file that cannot be opened reads as empty, so a comparison with non-empty contents fails
    // instead of passing by accident.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class WholeFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QFile old(Path());
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        // The write is buffered; the QFile closes at the end of SetUp, so the old bytes are in the
        // file before the test body starts.
        old.write(OldContents);
    }
    QString Path() const { return m_dir.filePath(QStringLiteral("target.txt")); }
    // The old file as it was, and nothing left beside it.
    void ExpectOldFileWhole() const
    {
        EXPECT_EQ(ReadAll(Path()), OldContents);
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{QStringLiteral("target.txt")});
    }

    static constexpr const char* OldContents = "old contents";
    QTemporaryDir m_dir;
};

}  // namespace

TEST_F(WholeFile, AFullDiskIsReportedAndTheOldFileStays)
{
    // The 5000 bytes are far above the limit of 200 set below, so no writer can complete the file.
    const QByteArray data(5000, 'x');
    const struct {
        const char* Name;
        std::function<bool(QString&)> Write;
    } writers[] = {
        {"SaveWholeFile", [&](QString& error) { return SaveWholeFile(Path(), data, error); }},
        {"WriteTextFileLines",
         [&](QString& error) { return WriteTextFileLines(Path(), {QString::fromLatin1(data)}, &error); }},
        {"piece by piece",
         [&](QString& error) {
             QSaveFile file(Path());
             if (!OpenWholeFile(file, error))
                 return false;
             // Fifty pieces of 100 bytes make the same 5000 bytes. One piece alone would fit under
             // the limit, so the failure comes from the sum and not from any single piece.
             for (int i = 0; i < 50; ++i)
                 file.write(data.left(100));   // the shortfall is found by the commit
             return CommitWholeFile(file, error);
         }},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.Name);
        QString error;
        // Starts as true so that only a writer's own false can satisfy the check below.
        bool written = true;
        {
            // The limit object lives only in this block, so it is gone before the checks read the
            // folder and report their results.
            TFileSizeLimit full(200);
            ASSERT_TRUE(full.IsSet());
            written = w.Write(error);
        }
        EXPECT_FALSE(written);
        EXPECT_FALSE(error.isEmpty());
        ExpectOldFileWhole();
    }
}

TEST_F(WholeFile, ReplacesTheOldFileWhenThereIsRoom)
{
    QString error;
    ASSERT_TRUE(SaveWholeFile(Path(), "new", error)) << error.toStdString();
    EXPECT_EQ(ReadAll(Path()), QByteArray("new"));
    // A missing folder is a failure of another kind: no file can be created there at all, yet it
    // has to come back the same way, as false with a reason.
    EXPECT_FALSE(SaveWholeFile(m_dir.filePath(QStringLiteral("no/such/folder/file")), "x", error));
    EXPECT_FALSE(error.isEmpty());
}
