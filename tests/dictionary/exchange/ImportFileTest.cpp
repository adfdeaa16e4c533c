// Reading an import file: byte-order mark, line breaks, comments, short
// lines, the header row, the format, and a file that cannot be opened.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "dictionary/exchange/DictImport.h"
#include "dictionary/exchange/DictTextFormat.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/ScriptedMessageBox.h"

using namespace Qt::StringLiterals;

namespace {

// Tests loading an import file end to end: each test writes raw bytes to a new file in a temporary
// folder, loads it and checks what the importer kept. Loading drops comment lines and lines too
// short to be a row, works out the format and counts the data rows. The fixture is built anew for
// each test, but loads within one test share the same importer, so each load has to replace the
// rows of the one before.
class ImportFile : public ::testing::Test {
protected:
    QString Write(const QByteArray& bytes)
    {
        // The counter goes up before use, giving 1.u8, 2.u8 and so on, so no call overwrites an
        // earlier file of the test.
        const QString path = dir.filePath(QString::number(++files) + u".u8"_s);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Leaving the function destroys the QFile, which flushes and closes it, so the bytes are
        // on disk before the caller loads the path.
        return path;
    }

    QTemporaryDir dir;
    int files = 0;
    TDictImport import;
};

// The NUL sits inside the last row, so the length must come from sizeof less the terminator; a
// length found by searching for NUL would cut the row at "/good/".
const char CedictBytes[] = "# CC-CEDICT\r\n"
                          "\xE4\xB8\xAD \xE4\xB8\xAD [zhong1] /middle/\r\n"
                          "x\r\n"
                          "\r\n"
                          "\xE5\xA5\xBD \xE5\xA5\xBD [hao3] /good/\0/\r\n";
// With its NUL, read as a space.
const QByteArray Cedict(CedictBytes, sizeof(CedictBytes) - 1);

} // namespace

TEST_F(ImportFile, ByteOrderMarkAndLineBreaksReadTheSameRows)
{
    const QByteArray variants[] = {
        Cedict,
        "\xEF\xBB\xBF" + Cedict,
        QByteArray(Cedict).replace("\r\n", "\n"),
        QByteArray(Cedict).replace("\r\n", "\r"),
    };
    for (const QByteArray& bytes : variants) {
        ASSERT_TRUE(import.LoadImportFile(Write(bytes)));
        // Of the five lines the comment, the one-letter "x" and the empty line are dropped, which
        // leaves two.
        EXPECT_EQ(import.RowCount, 2);
        EXPECT_EQ(import.Format, ifCedict);
        EXPECT_EQ(import.Rows.Texts(), (QStringList{u"中 中 [zhong1] /middle/"_s, u"好 好 [hao3] /good/ /"_s}));
    }
}

TEST_F(ImportFile, HeaderRowStaysButIsNotCounted)
{
    ASSERT_TRUE(import.LoadImportFile(Write("Simplified\tMandarin_0\n\xE4\xB8\xAD\tzhong1\n")));
    EXPECT_EQ(import.RowCount, 1);
    // The header keeps its place as the first row, so the list holds one row more than RowCount.
    EXPECT_EQ(import.Rows.Count(), 2);
    EXPECT_EQ(import.Format, ifOwnFormat);
}

TEST_F(ImportFile, NothingToImportClearsTheRows)
{
    ASSERT_TRUE(import.LoadImportFile(Write("Simplified\tMandarin_0\n# only a comment\nx\n")));
    // Only the header survives the filtering here, and a header alone leaves nothing to import, so
    // it is removed too.
    EXPECT_EQ(import.RowCount, 0);
    EXPECT_TRUE(import.Rows.IsEmpty());
}

TEST_F(ImportFile, UnreadableFileIsReported)
{
    TScopedMessageBoxScript script({idOk});
    import.Rows.Add(u"left over"_s);
    EXPECT_FALSE(import.LoadImportFile(dir.filePath(u"missing.u8"_s)));
    EXPECT_TRUE(import.Rows.IsEmpty());
    ASSERT_EQ(script.Script().Shown().size(), 1);
    EXPECT_EQ(script.Script().Shown()[0].Text, u"Import Cancelled. Import file could not be opened."_s);
    EXPECT_EQ(script.Script().Shown()[0].Caption, u"File Error"_s);
    // Only the low byte is compared, so flags above it may differ.
    EXPECT_EQ(script.Script().Shown()[0].Flags & 0xFF, mbOk | mbIconWarning);
}
