/*
 * Checks the path of table rows from an encrypted file into memory tables, and back through the
 * writer. The payload holds one block per table, in the order the tables are passed: a byte count,
 * then text with a row on each line and tabs between the fields. The fixture defines two empty
 * tables and writes payloads with chosen damage, so that the loader's checks on counts and blocks
 * can be tried one at a time.
 */
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>

#include "foundation/datafiles/TableLoader.h"
#include "foundation/datafiles/TableWriter.h"

namespace {

const TBWKeyTable TableKey = DataFileKey("Table.bw2");

// Signed, so that the damaged cases can store a negative count; little-endian whatever the
// machine.
QByteArray Count(qint32 n)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(n, bytes.data());
    return bytes;
}

// A table block: byte count, then the text in UTF-16LE.
QByteArray Block(const QString& text)
{
    // The count is in bytes, two for each UTF-16 unit: "1\ta1\n" has 5 units and gives 10.
    QByteArray bytes = Count(qint32(text.size() * 2));
    for (QChar ch : text) {
        bytes.append(char(ch.unicode() & 0xFF));
        bytes.append(char(ch.unicode() >> 8));
    }
    return bytes;
}

// The order of the fields is the order in which a line's pieces fill them. The text field holds 7
// characters at most.
void DefineSyllables(TMemTable& table)
{
    table.AddField("ms_ID", ftWord);
    table.AddField("ms_PinNum", ftWideString, 7);
    table.AddField("ms_HasChars", ftBoolean);
    table.AddIndex("idxPinNum", "ms_PinNum", ixCaseInsensitive);
}

void DefineChars(TMemTable& table)
{
    table.AddField("mc_ID", ftInteger);
    table.AddField("mc_msID", ftWord);
    table.AddField("mc_SimpCode", ftWord);
    // Sorts by mc_msID first and by mc_ID among equal ones.
    table.AddIndex("idxRomOrder", "mc_msID;mc_ID", ixUnique);
}

class TableLoaderTest : public ::testing::Test {
protected:
    QString Write(const QByteArray& payload, const QByteArray& header = DataHeaderBw2)
    {
        const QString path = dir.filePath("Table.bw2");
        // Returning destroys the stream, which completes the file before the caller opens it. A
        // second call overwrites the first file, as both use the same name.
        TBWEncryptedFileStream stream(path, header, TableKey, fmCreate);
        stream.Write(payload.constData(), payload.size());
        return path;
    }

    // Field texts of every row, '|' between fields.
    static QStringList Rows(const TMemTable& table)
    {
        QStringList rows;
        for (int record = 0; record < table.RecordCount(); ++record) {
            QStringList fields;
            for (int field = 0; field < table.FieldCount(); ++field)
                fields.append(table.FieldText(record, field));
            rows.append(fields.join(u'|'));
        }
        return rows;
    }

    QTemporaryDir dir;
    TMemTable syllables;
    TMemTable chars;

    void SetUp() override
    {
        DefineSyllables(syllables);
        DefineChars(chars);
    }
};

TEST_F(TableLoaderTest, LoadsTwoTablesAndTheirIndexes)
{
    // The first block ends its lines with CR LF and the second with LF; both must load.
    const QString path = Write(Block("1\tba1\tTrue\r\n2\tBA2\tFalse\r\n") +
                               Block("1\t2\t20843\n2\t1\t20843\n3\t2\t19975\n"));
    ASSERT_TRUE(LoadEncryptedTable(path, TableKey, &syllables, &chars, true));
    EXPECT_EQ(Rows(syllables), (QStringList{"1|ba1|True", "2|BA2|False"}));
    EXPECT_EQ(chars.RecordCount(), 3);

    // FindKey searches the current index, so the index is chosen first. This one ignores case, and
    // "ba2" finds the row stored as "BA2".
    syllables.SetIndexName("idxPinNum");
    ASSERT_TRUE(syllables.FindKey({"ba2"}));
    EXPECT_EQ(syllables.AsInteger("ms_ID"), 2);
    chars.SetIndexName("idxRomOrder");
    // One value for a two-field index matches on the first field. Rows 1 and 3 both have mc_msID
    // 2; the lower mc_ID comes first, which gives 20843 and not 19975.
    ASSERT_TRUE(chars.FindKey({2}));
    EXPECT_EQ(chars.AsInteger("mc_SimpCode"), 20843);
}

TEST_F(TableLoaderTest, ReloadingReplacesTheRows)
{
    const QString path = Write(Block("1\ta1\n"));
    // A row that the load must remove. The loaded line has two pieces, so its third field stays
    // empty.
    syllables.SetFieldText(syllables.Append(), 1, "old");
    ASSERT_TRUE(LoadEncryptedTable(path, TableKey, &syllables));
    EXPECT_EQ(Rows(syllables), QStringList{"1|a1|"});
}

TEST_F(TableLoaderTest, MissingTableOrFileLoadsNothing)
{
    const QString path = Write(Block("1\ta1\n"));
    // With the first table missing, the second must stay empty too, since the blocks are matched
    // to the tables by order.
    EXPECT_FALSE(LoadEncryptedTable(path, TableKey, nullptr, &chars));
    EXPECT_EQ(chars.RecordCount(), 0);
    EXPECT_FALSE(LoadEncryptedTable(dir.filePath("None.bw2"), TableKey, &syllables));
}

TEST_F(TableLoaderTest, DamagedFilesAreRejectedAndLeaveTheTablesEmpty)
{
    const QByteArray good = Block("1\ta1\n");
    // A good block has 4 + 10 = 14 bytes, so a count of 16 before it asks for 2 too many. The
    // count of 100 has just 2 payload bytes behind it; a stream reads on into its tail, so the
    // count must be held against the payload left and not against what a read returns.
    const struct {
        const char* name;
        QByteArray payload;
        QByteArray header;
    } cases[] = {
        {"other header", good + good, DataHeaderBw1},
        {"negative count", Count(-2) + good, DataHeaderBw2},
        {"odd count", Count(3) + "abcd" + good, DataHeaderBw2},
        {"count beyond the payload", Count(good.size() + 2) + good, DataHeaderBw2},
        {"count reaching into the tail", Count(100) + "ab", DataHeaderBw2},
        {"huge count", Count(0x7FFFFFFE) + good, DataHeaderBw2},
        {"no count", QByteArray("ab"), DataHeaderBw2},
        {"second block missing", good, DataHeaderBw2},
        {"second block damaged", good + Count(-1), DataHeaderBw2},
    };
    // Both tables must end up empty even where the first block was good and the damage lies in the
    // second.
    for (const auto& c : cases) {
        const QString path = Write(c.payload, c.header);
        EXPECT_FALSE(LoadEncryptedTable(path, TableKey, &syllables, &chars)) << c.name;
        EXPECT_EQ(syllables.RecordCount(), 0) << c.name;
        EXPECT_EQ(chars.RecordCount(), 0) << c.name;
    }
    // The file itself is good here; the key is another file's.
    EXPECT_FALSE(LoadEncryptedTable(Write(good), DataFileKey("Other.bw2"), &syllables));
}

TEST_F(TableLoaderTest, ReadTableTextReadsBlocksBackToBack)
{
    // An empty text is still a block, with a count of 0, and the last block's line has no line
    // end.
    const QString path = Write(Block("") + Block("5\te5\n") + Block("6\tf6"));
    TBWEncryptedFileStream stream(path, DataHeaderBw2, TableKey, fmOpenRead);
    EXPECT_TRUE(ReadTableText(stream, syllables, true));
    EXPECT_EQ(syllables.RecordCount(), 0);
    // With false the rows are added to those already there, so 5 and 6 both remain.
    EXPECT_TRUE(ReadTableText(stream, syllables, false));
    EXPECT_TRUE(ReadTableText(stream, syllables, false));
    EXPECT_EQ(Rows(syllables), (QStringList{"5|e5|", "6|f6|"}));
    // No block is left: the read fails and keeps the rows read before.
    EXPECT_FALSE(ReadTableText(stream, syllables, false));
    EXPECT_EQ(syllables.RecordCount(), 2);
}

// Extra pieces are dropped, missing ones leave their fields empty, and long text is cut to the
// field: "longerthanseven" becomes "longert". An empty line gives no row, but a lone tab gives a
// row of empty fields.
TEST(AppendTableRows, PiecesGoToTheFieldsInOrder)
{
    TMemTable table;
    DefineSyllables(table);
    const struct {
        QString line;
        QString row;   // "" = no row
    } cases[] = {
        {"", ""},
        {"1\tma1\tTrue", "1|ma1|True"},
        {"2\tma2\tTrue\textra\tmore", "2|ma2|True"},
        {"3", "3||"},
        {"4\t", "4||"},
        {"\tma5", "|ma5|"},
        {"\t", "||"},
        {"6\tlongerthanseven", "6|longert|"},
    };
    for (const auto& c : cases) {
        table.EmptyTable();
        AppendTableRows(table, {c.line});
        ASSERT_EQ(table.RecordCount(), c.row.isEmpty() ? 0 : 1) << c.line.toStdString();
        // Without a row there is no record 0 to read the fields from.
        if (c.row.isEmpty())
            continue;
        const QString row = table.FieldText(0, 0) + '|' + table.FieldText(0, 1) + '|' + table.FieldText(0, 2);
        EXPECT_EQ(row, c.row) << c.line.toStdString();
    }
}

TEST_F(TableLoaderTest, LinesEndInCrLfOrCrLf)
{
    // Blank lines add no rows. LF CR counts as two line ends with an empty line between them, so 4
    // and 5 still follow each other.
    const QString path = Write(Block("1\r\n2\r3\n\n\r\n4\n\r5"));
    ASSERT_TRUE(LoadEncryptedTable(path, TableKey, &syllables));
    EXPECT_EQ(Rows(syllables), (QStringList{"1||", "2||", "3||", "4||", "5||"}));
}

}  // namespace

TEST_F(TableLoaderTest, WrittenTablesLoadBackAndAreTheSameAtEveryRun)
{
    const QString path = dir.filePath("MandChar.bw2");
    // The tab inside "ba\t2" would split the field, so it comes back as a blank; 1 and 0 come back
    // as True and False.
    const TTableRows first{TableRow({"1", "ba1", "1"}), TableRow({"2", "ba\t2", "0"})};
    const TTableRows second{TableRow({"7", "1", "19968"})};
    QString error;
    ASSERT_TRUE(WriteEncryptedTables(path, {first, second}, error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();

    // The writer was given no key, so it must have derived the same one from the file's name.
    ASSERT_TRUE(LoadEncryptedTable(path, DataFileKey(path), &syllables, &chars));
    EXPECT_EQ(Rows(syllables), QStringList({"1|ba1|True", "2|ba 2|False"}));
    EXPECT_EQ(Rows(chars), QStringList({"7|1|19968"}));

    // Writing the same rows again must give the same bytes, filler and tail included, so unchanged
    // tables leave the file unchanged.
    ASSERT_TRUE(WriteEncryptedTables(path, {first, second}, error));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), bytes);
    // No partly written file may stay beside the finished one.
    EXPECT_FALSE(QFile::exists(path + ".part"));
}

TEST_F(TableLoaderTest, UnwritableFolderReportsTheFile)
{
    QString error;
    EXPECT_FALSE(WriteEncryptedTables(dir.filePath("no/such/MandChar.bw2"), {TTableRows{"1"}}, error));
    // The error text must name the file that could not be written.
    EXPECT_TRUE(error.contains("MandChar.bw2"));
}
