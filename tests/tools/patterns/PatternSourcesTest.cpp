/*
 * Checks how authored, tab-separated pattern tables are read, validated and built into the
 * encrypted files that get loaded. The fixture supplies a scratch directory and helpers that write
 * source text and read back built bytes. The tests go from single rows, through refused input, to
 * a whole build whose output is decrypted and read by column. The last one runs the same build
 * over the tables in the source tree, so a bad authored row fails here too.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/datafiles/TableLoader.h"
#include "tests/support/QtPrinters.h"
#include "tools/patterns/PatternSources.h"

namespace {

// The two accessors rely on the order of PatternTables(): segments at 0, romanization at 1.
// Reordering that list would check rows against the wrong columns.
const TPatternTable& CustomSegments() { return PatternTables()[0]; }
const TPatternTable& RomPatterns() { return PatternTables()[1]; }

class PatternSourcesTest : public ::testing::Test {
protected:
    // A subfolder in the name must already exist, since opening a QFile creates no directories. An
    // existing file is overwritten, and the file is closed on return, so its content is complete
    // for the next reader.
    QString Write(const QString& name, const QByteArray& content)
    {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return file.fileName();
    }

    // An unreadable file gives an empty array, so two missing files would compare equal.
    QByteArray Bytes(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(PatternSourcesTest, ReadsRowsAndSkipsCommentsAndBlankLines)
{
    // Mixes CRLF and LF endings, a line of spaces only and a last row without a newline; the rows
    // must come back without any line ending.
    const QString path = Write("custom-segments.tsv", "// a comment\r\n\r\n研究生命\t研究生命\t22\r\n"
                                                      "  \n和平等\t和平等\t12");
    TTableRows rows;
    QString error;
    ASSERT_TRUE(ReadPatternRows(path, CustomSegments(), rows, error)) << error.toStdString();
    EXPECT_EQ(rows, (TTableRows{u"研究生命\t研究生命\t22"_qs, u"和平等\t和平等\t12"_qs}));
}

TEST_F(PatternSourcesTest, RefusesRowsTheTablesCannotHold)
{
    struct {
        const char* Line;
        bool Rom;
        const char* Problem;
    } const cases[] = {
        {"研究生命\t研究生命", false, "line 2: 2 fields instead of 3"},
        {"研究生命\t研究生命\t0", false, "segPattern is not a positive number"},
        {"研究生命\t研究生命\t2x", false, "segPattern is not a positive number"},
        {"一二三四五六七八九十百\t一\t11", false, "segSimpChars is longer than 10 characters"},
        {"^们\t^們\tmén\t\t*\t*\t11", true, "ropMand holds a character that is not ASCII"},
        {"^们\t^們\t\t\t，，，，，，\t*\t11", true, "ropPunctBefore is longer than 5 characters"},
    };
    for (const auto& c : cases) {
        const QString path = Write("rows.tsv", QByteArray("// first line\n") + c.Line + "\n");
        TTableRows rows;
        QString error;
        EXPECT_FALSE(ReadPatternRows(path, c.Rom ? RomPatterns() : CustomSegments(), rows, error)) << c.Line;
        EXPECT_TRUE(error.contains(QString::fromUtf8(c.Problem))) << error.toStdString();
    }
    TTableRows rows;
    QString error;
    EXPECT_FALSE(ReadPatternRows(dir.filePath("missing.tsv"), CustomSegments(), rows, error));
    EXPECT_TRUE(error.contains("cannot be read"));
}

TEST_F(PatternSourcesTest, BuildsLoadableFilesDeterministically)
{
    // Write needs the folder to be there.
    QDir(dir.path()).mkpath("src");
    Write("src/custom-segments.tsv", "研究生命\t研究生命\t22\n");
    Write("src/romanization-patterns.tsv", "^们\t^們\t\t\t*\t*\t11\n第#\t第#\tdi4 *\tdai6 *\t*\t*\t2\n");
    QString error;
    ASSERT_TRUE(BuildPatternFiles(dir.filePath("src"), dir.filePath("out1"), error)) << error.toStdString();
    ASSERT_TRUE(BuildPatternFiles(dir.filePath("src"), dir.filePath("out2"), error)) << error.toStdString();
    for (const TPatternTable& table : PatternTables()) {
        const QByteArray first = Bytes(dir.filePath("out1/" + table.Target));
        // Without this check, two absent outputs would pass as identical.
        EXPECT_FALSE(first.isEmpty()) << table.Target.toStdString();
        EXPECT_EQ(first, Bytes(dir.filePath("out2/" + table.Target))) << table.Target.toStdString();
    }

    // Fields are added in the table's own order because the checks below use column indexes;
    // record 1 is the second source row.
    TMemTable rom;
    for (const TPatternField& field : RomPatterns().Fields)
        rom.AddField(field.Name, field.Integer ? ftInteger : ftWideString);
    ASSERT_TRUE(LoadEncryptedTable(dir.filePath("out1/RomPatts.bw2"), DataFileKey("RomPatts.bw2"), &rom));
    ASSERT_EQ(rom.RecordCount(), 2);
    EXPECT_EQ(rom.FieldText(1, 0), u"第#"_qs);
    EXPECT_EQ(rom.FieldText(1, 3), u"dai6 *"_qs);
    EXPECT_EQ(rom.FieldInteger(1, 6), 2);

    // Replaces the good source with a two-field row; the error must name the file as well as the
    // line.
    Write("src/romanization-patterns.tsv", "^们\t^們\n");
    EXPECT_FALSE(BuildPatternFiles(dir.filePath("src"), dir.filePath("out3"), error));
    EXPECT_TRUE(error.contains("romanization-patterns.tsv, line 1")) << error.toStdString();
}

TEST_F(PatternSourcesTest, TheAuthoredTablesPassTheChecks)
{
    const QString authored = QStringLiteral(BW_SOURCE_DIR "/data/patterns");
    QString error;
    EXPECT_TRUE(BuildPatternFiles(authored, dir.filePath("out"), error)) << error.toStdString();
}
