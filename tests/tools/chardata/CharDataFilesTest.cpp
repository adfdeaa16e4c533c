// The four files as the program reads them: enciphered text blocks that
// the table loader turns back into typed rows, byte-identical for the same
// sources; and the fixture other tests build their files with.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "foundation/datafiles/TableLoader.h"
#include "tests/support/QtPrinters.h"
#include "tests/tools/chardata/SampleTables.h"

namespace {

// The fields of each table in file order; ftWord where the program keeps a
// 16-bit field, so a value that does not fit fails to load.
struct TTableShape {
    // Used only to label failures; it is not compared with anything in the file.
    const char* Name;
    // ReadFile adds the fields in this order, so it must match the order in which the values were
    // written.
    std::vector<std::pair<const char*, TMemFieldType>> Fields;
};

// A boolean field reads back as the text True or False, which the row comparisons below rely on.
const TTableShape MandSyllablesShape{"tblMandSyllables",
    {{"ms_ID", ftWord}, {"ms_PinNum", ftWideString}, {"ms_PinAcc", ftWideString}, {"ms_HasChars", ftBoolean}}};
// The row ID is an ftInteger, so unlike the ftWord fields it is not held to 65535.
const TTableShape MandCharsShape{"tblMandChars",
    {{"mc_ID", ftInteger}, {"mc_msID", ftWord}, {"mc_SimpCode", ftWord}, {"mc_TradCode", ftWord},
     {"mc_SimpTradSort", ftWord}, {"mc_TradSimpSort", ftWord}, {"mc_CantRomID", ftWord},
     {"mc_SimpRomTradSort", ftWord}}};
const TTableShape CantSyllablesShape{"tblCantSyllables",
    {{"cs_ID", ftWord}, {"cs_YaleNum", ftWideString}, {"cs_YaleAcc", ftWideString}, {"cs_Lau", ftWideString},
     {"cs_Jyut", ftWideString}, {"cs_HasChars", ftBoolean}}};
const TTableShape CantCharsShape{"tblCantChars",
    {{"cc_ID", ftInteger}, {"cc_csID", ftWord}, {"cc_CharCode", ftWord}, {"cc_CharSort", ftWord},
     {"cc_MandRomID", ftWord}}};
const TTableShape RadicalsShape{"tblRadicals",
    {{"rad_ID", ftWord}, {"rad_Strokes", ftWord}, {"rad_CharType", ftWord}, {"rad_CharCode", ftWord},
     {"rad_RadCode", ftWord}}};
const TTableShape RadCharsShape{"tblRadChars",
    {{"rch_ID", ftWord}, {"rch_RadicalCode", ftWord}, {"rch_FurtherStrokes", ftWord}, {"rch_CharType", ftWord},
     {"rch_CharCode", ftWord}}};
const TTableShape CharInfoShape{"tblCharInfo",
    {{"ci_ID", ftWord}, {"ci_CharCode", ftWord}, {"ci_TotalStrokes", ftWord}, {"ci_CharType", ftWord}}};

// Reads the blocks of a file into tables of the given shapes; the rows,
// with each field's text (empty when the value did not fit), per table.
QList<QStringList> ReadFile(const QString& path, const QList<const TTableShape*>& shapes)
{
    // The header and key are both found from the path, so a caller only has to name the file.
    TBWEncryptedFileStream stream(path, DataFileHeader(path), DataFileKey(path), fmOpenRead);
    // The ASSERT macros need a function that returns void, so failures in here are recorded and
    // reading goes on.
    EXPECT_TRUE(stream.IsValid()) << path.toStdString();
    QList<QStringList> tables;
    for (const TTableShape* shape : shapes) {
        // The blocks follow one another in the stream, so each shape gets a fresh table and the
        // caller must list the shapes in file order.
        TMemTable table;
        for (const auto& [name, type] : shape->Fields)
            table.AddField(name, type);
        EXPECT_TRUE(ReadTableText(stream, table, true)) << shape->Name;
        QStringList rows;
        for (int record = 0; record < table.RecordCount(); ++record) {
            QStringList fields;
            for (int field = 0; field < table.FieldCount(); ++field) {
                // Reports the exact row and field of a value that did not load, which the joined
                // text would show only as a gap between two bars.
                EXPECT_FALSE(table.FieldIsNull(record, field)) << shape->Name << " row " << record << " field " << field;
                fields.append(table.FieldText(record, field));
            }
            // One string per row lets a test compare all its fields at once, as in
            // "8|3|9|32415|120".
            rows.append(fields.join('|'));
        }
        tables.append(rows);
    }
    // Nothing may remain once the listed tables are read; a further block that no shape names
    // would show up here.
    EXPECT_EQ(stream.PayloadLeft(), 0) << path.toStdString();
    return tables;
}

// A file that cannot be opened gives an empty array, so callers must rule that out before they
// compare two results.
QByteArray FileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Number fields read back as decimal text, so the code is written the same way: 纟, U+7E9F, becomes
// 32415.
QString Code(const char* ch)
{
    return QString::number(Ch(ch));
}

} // namespace

TEST(CharDataFiles, EachFileHoldsItsTablesInFieldOrder)
{
    TCharDataFolder data;
    ASSERT_TRUE(data.IsValid()) << data.Error().toStdString();
    const TCharDataTables& t = SampleTables();

    const QList<QStringList> mand = ReadFile(data.Path() + "MandChar.bw2", {&MandSyllablesShape, &MandCharsShape});
    // The indexing below would run past the end if a table were missing, so the sizes stop the
    // test here.
    ASSERT_EQ(mand.size(), 2);
    ASSERT_EQ(mand[0].size(), 2120);
    // The row of a syllable stands at its ID minus 1, and the ID is also its first field.
    EXPECT_EQ(mand[0][Mand("zhong1") - 1], QString::fromUtf8("%1|zhong1|zhōng|True").arg(Mand("zhong1")));
    EXPECT_EQ(mand[0][Mand("zhong3") - 1], QString::fromUtf8("%1|zhong3|zhǒng|False").arg(Mand("zhong3")));
    EXPECT_EQ(mand[1].size(), t.MandChars.size());
    const TMandCharRow& first = t.MandChars.first();
    // The first row in memory must be the first in the file, with ID 1 and every field in the
    // order of MandCharsShape.
    EXPECT_EQ(mand[1][0], QStringLiteral("1|%1|%2|%3|%4|%5|%6|%7")
                              .arg(first.msID).arg(first.SimpCode).arg(first.TradCode).arg(first.SimpTradSort)
                              .arg(first.TradSimpSort).arg(first.CantRomID).arg(first.SimpRomTradSort));

    const QList<QStringList> cant = ReadFile(data.Path() + "CantChar.bw2", {&CantSyllablesShape, &CantCharsShape});
    ASSERT_EQ(cant.size(), 2);
    ASSERT_EQ(cant[0].size(), 4170);
    // After the ID come the numbered Yale, accented Yale, Lau and Jyutping spellings. Yale and Lau
    // write jung1 where Jyutping has zung1, so swapping in the last would be noticed.
    EXPECT_EQ(cant[0][Cant("jung1") - 1], QString::fromUtf8("%1|jung1|jūng|jung1|zung1|True").arg(Cant("jung1")));
    EXPECT_EQ(cant[1].size(), t.CantChars.size());

    const QList<QStringList> radicals = ReadFile(data.Path() + "Radicals.bw1", {&RadicalsShape, &RadCharsShape});
    ASSERT_EQ(radicals.size(), 2);
    // The eighth row is the form 纟 with 3 strokes under radical 120. Reading it with value() gives
    // an empty string, and so a plain failure, if the list is too short.
    EXPECT_EQ(radicals[0].value(7), QStringLiteral("8|3|9|%1|120").arg(Code("纟")));
    EXPECT_EQ(radicals[1].size(), t.RadChars.size());

    const QList<QStringList> info = ReadFile(data.Path() + "CharInfo.bw1", {&CharInfoShape});
    ASSERT_EQ(info.size(), 1);
    EXPECT_EQ(info[0].size(), t.CharInfo.size());
    // 後 has 9 strokes, and 14 is its traditional, Cantonese and Chinese flags combined.
    EXPECT_TRUE(info[0].contains(QStringLiteral("%1|%2|9|14").arg(CharInfo(Ch("後"))->ID).arg(Code("後"))));
}

TEST(CharDataFiles, SameSourcesGiveTheSameBytes)
{
    // Each folder is built separately, so anything that varies between runs of the writer, such as
    // a time or a random value, would make the files differ.
    TCharDataFolder first;
    TCharDataFolder second;
    ASSERT_TRUE(first.IsValid() && second.IsValid());
    for (const QString& name : {MandCharFileName, CantCharFileName, RadicalsFileName, CharInfoFileName}) {
        const QByteArray bytes = FileBytes(first.Path() + name);
        // Without this check two unreadable files would compare as equal.
        EXPECT_FALSE(bytes.isEmpty()) << name.toStdString();
        EXPECT_EQ(bytes, FileBytes(second.Path() + name)) << name.toStdString();
    }
}

TEST(CharDataFiles, FixtureTakesChangedSources)
{
    TCharDataSourceTexts sources = SampleCharDataSources();
    // Adds one character, 丁, with one reading: that must give exactly one more row in tblMandChars
    // and a set flag on ding1.
    sources.UnihanReadings += QString::fromUtf8("U+4E01\tkMandarin\tdīng\n");
    TCharDataFolder data(sources);
    ASSERT_TRUE(data.IsValid());
    const QList<QStringList> mand = ReadFile(data.Path() + MandCharFileName, {&MandSyllablesShape, &MandCharsShape});
    EXPECT_EQ(mand.value(1).size(), SampleTables().MandChars.size() + 1);
    EXPECT_TRUE(mand.value(0).value(Mand("ding1") - 1).endsWith("True"));
}

TEST(CharDataFiles, UnwritableFolderFailsWithAMessage)
{
    QTemporaryDir dir;
    // An ordinary file stands where the folder should be, so nothing can be created below it,
    // whatever rights the user running the test has.
    const QString blocked = dir.filePath("file");
    QFile file(blocked);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    QString error;
    EXPECT_FALSE(WriteCharDataFiles(blocked, SampleTables(), error));
    EXPECT_TRUE(error.contains("file")) << error.toStdString();
}
