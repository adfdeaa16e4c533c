// The export run: rows in rank order, the definition filters, entries
// without definitions, rows longer than any fixed buffer, the dictionary's
// ranks and Saved flag afterwards, the file written in place only when
// complete, and a cancelled run.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>


#include "dictionary/exchange/ExportWriters.h"
#include "tests/dictionary/progress/CancelOnProgress.h"
#include "tests/dictionary/StoreBuilder.h"
#include "tests/dictionary/exchange/ExportFixture.h"
#include "tests/support/QtPrinters.h"
#include "tests/support/FileSizeLimit.h"

using namespace Qt::StringLiterals;

namespace {

// The base fixture holds the dictionary and writes exports to memory; this one adds a folder for
// exports to real files and snapshots of the ranks, to compare before and after a run.
class ExportRun : public TExportTest {
protected:
    // 中 with four definitions: first (no flag, no category), second (user
    // flag 1), third (user flag 2, Food), fourth (both flags, Food).
    void AddFilterEntry()
    {
        // FullDef's third argument is the category id, where 1 is Food in SetLists, and its last
        // is the flags.
        Add(WordData(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s),
            {FullDef(u"first"_s, 0, 0, 0, 0, 0), FullDef(u"second"_s, 0, 0, 0, 0, dfUserFlag1),
             FullDef(u"third"_s, 0, 1, 0, 0, dfUserFlag2), FullDef(u"fourth"_s, 0, 1, 0, 0, dfUserFlag1 | dfUserFlag2)});
        Settle();
    }

    // Listed by entry number, which starts at 1, not by rank, so two snapshots can be compared
    // position by position.
    QList<qint32> EntryRanks()
    {
        QList<qint32> ranks;
        for (int e = 1; e <= dict->GetEntryCount(); ++e)
            ranks.append(dict->GetRank(e));
        return ranks;
    }

    QList<qint32> DefinitionRanks()
    {
        QList<qint32> ranks;
        for (int d = 1; d <= dict->GetDefinitionCount(0); ++d)
            ranks.append(dict->GetDefinitionRank(d));
        return ranks;
    }

    // EXPECT is used because ASSERT returns without a value and cannot stand in a function that
    // returns one. If the file does not open, the result is empty.
    static QByteArray ReadBytes(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    static QString ReadFile(const QString& path) { return QString::fromUtf8(ReadBytes(path)); }

    // New for each test, so a listing of it shows just what that test left behind.
    QTemporaryDir dir;
};

const TDictTextColumns Basic = ExportFields({dtfTraditional, dtfSimplified, dtfMandarin, dtfDefinitions});

} // namespace

TEST_F(ExportRun, FiltersAndSeparators)
{
    AddFilterEntry();
    const struct {
        // -1 lets all definitions pass and 0 those without a user flag. "fourth" has both flags
        // but passes only for 1, not for 2, so flag 1 takes precedence.
        qint32 UserFlag;
        // -1 lets all pass, 0 those without a category, 1 those in Food.
        qint32 Category;
        bool IfNoDefs;
        QStringList Cedict;
        QStringList Own;
    } cases[] = {
        {-1, -1, false, {u"中 中 [zhong1] /first/second/third/fourth/"_s}, {u"中\t中\tzhong1\tfirst/second/third/fourth"_s}},
        {0, -1, false, {u"中 中 [zhong1] /first/"_s}, {u"中\t中\tzhong1\tfirst"_s}},
        {1, -1, false, {u"中 中 [zhong1] /second/fourth/"_s}, {u"中\t中\tzhong1\tsecond/fourth"_s}},
        {2, -1, false, {u"中 中 [zhong1] /third/"_s}, {u"中\t中\tzhong1\tthird"_s}},
        {-1, 1, false, {u"中 中 [zhong1] /third/fourth/"_s}, {u"中\t中\tzhong1\tthird/fourth"_s}},
        {-1, 0, false, {u"中 中 [zhong1] /first/second/"_s}, {u"中\t中\tzhong1\tfirst/second"_s}},
        {1, 1, false, {u"中 中 [zhong1] /fourth/"_s}, {u"中\t中\tzhong1\tfourth"_s}},
        // Nothing passes: the entry is written only when asked for.
        {0, 1, false, {}, {}},
        {0, 1, true, {u"中 中 [zhong1] /"_s}, {u"中\t中\tzhong1\t"_s}},
    };
    for (const auto& c : cases) {
        for (quint8 format : {efCedict, efOwnFormat}) {
            TExportRequest r = Request(format, Basic);
            r.Filter.UserFlag = c.UserFlag;
            r.Filter.Category = c.Category;
            r.ExportIfNoDefs = c.IfNoDefs;
            // Starts at a value no export returns, so a count that was not filled in would show.
            int rows = -1;
            const QStringList lines = DataLines(Export(r, &rows));
            const QStringList& expected = format == efCedict ? c.Cedict : c.Own;
            // DataLines strips only lines starting with #, so the column header of the own format
            // is still there and is skipped here. It is written even when no row passes.
            EXPECT_EQ(format == efCedict ? lines : lines.mid(1), expected) << c.UserFlag << ' ' << c.Category;
            EXPECT_EQ(rows, expected.size());
        }
    }
}

TEST_F(ExportRun, WithoutDefinitionTextTheLastSeparatorGoes)
{
    AddFilterEntry();
    Add(WordData(u"们"_s, u"們"_s, u"men5"_s, u"mun4"_s));   // no definitions at all
    Settle();
    const TDictTextColumns noText = ExportFields({dtfTraditional, dtfSimplified, dtfMandarin});
    for (quint8 format : {efCedict, efOwnFormat}) {
        TExportRequest r = Request(format, noText);
        int rows = -1;
        const QStringList none = DataLines(Export(r, &rows));
        // Without the definition text no entry counts as having definitions, not even 中 with its
        // four, so nothing is written until ExportIfNoDefs is set.
        EXPECT_EQ(rows, 0);
        r.ExportIfNoDefs = true;
        const QStringList lines = DataLines(Export(r, &rows));
        EXPECT_EQ(rows, 2);
        if (format == efCedict)
            EXPECT_EQ(lines, (QStringList{u"中 中 [zhong1]"_s, u"們 们 [men5]"_s}));
        else
            EXPECT_EQ(lines, (QStringList{u"Traditional\tSimplified\tMandarin_0"_s, u"中\t中\tzhong1"_s,
                                          u"們\t们\tmen5"_s}));
    }
    // With the text selected, an entry without any definition still gets
    // its empty definitions field, and a CEDICT line keeps its shape.
    TExportRequest r = Request(efOwnFormat, Basic);
    r.ExportIfNoDefs = true;
    // Four columns need three tabs, so the line ends in one when the last field is empty.
    EXPECT_EQ(DataLines(Export(r)).last(), u"們\t们\tmen5\t"_s);
    r.Format = efCedict;
    EXPECT_EQ(DataLines(Export(r)).last(), u"們 们 [men5] /"_s);
}

TEST_F(ExportRun, OnlyUserAmendedOrImportedEntriesAndDefinitions)
{
    // Built by hand: the store keeps whatever flags it is given.
    TStoreBuilder store;
    store.Headword(1, 0, 0, 0, u"中"_s, u"中"_s, "zhong1", "jung1").Definition(1, 1, "untouched");
    store.Headword(2, 0, 0, wfUserAmended, u"们"_s, u"們"_s, "men5", "mun4")
        .Definition(2, 1, "mine", {}, dfUserAmended)
        .Definition(3, 1, "shipped");
    store.Headword(3, 0, 0, wfImported, u"行"_s, u"行"_s, "xing2", "hang4").Definition(4, 1, "got", {}, dfImported);
    dict->AssignStore(store.Bytes());
    // The counts must match the store built above: three headwords and four definitions.
    dict->RebuildRecordIndex(3, 4);
    dict->Saved = true;
    TExportRequest r = Request(efCedict, Basic);
    // Narrows the definitions as well as the entries: "shipped" is left out although its entry
    // qualifies. With both switches off, all four definitions appear.
    r.Filter.Amended = 1;
    EXPECT_EQ(DataLines(Export(r)), (QStringList{u"們 们 [men5] /mine/"_s, u"行 行 [xing2] /got/"_s}));
    r.UserOrImportedOnly = false;
    r.Filter.Amended = -1;
    EXPECT_EQ(DataLines(Export(r)), (QStringList{u"中 中 [zhong1] /untouched/"_s, u"們 们 [men5] /mine/shipped/"_s,
                                                 u"行 行 [xing2] /got/"_s}));
}

TEST_F(ExportRun, RowsInRankOrderWithSpreadRanksAndTheDictionaryUnchanged)
{
    for (const QString& pinyin : {u"zhong1"_s, u"zhong4"_s, u"zhong3"_s})
        Add(WordData(u"中"_s, u"中"_s, pinyin, u"jung1"_s), {Def(u"sense "_s + pinyin), Def(u"more "_s + pinyin)});
    Settle();
    // The order becomes zhong3, zhong1, zhong4, which differs from the order of storing.
    dict->MoveEntryRank(3, 1);   // zhong3 first
    Settle();
    const QList<qint32> entryRanks = EntryRanks();
    const QList<qint32> defRanks = DefinitionRanks();
    // Run with both values, since the export may neither set nor clear the flag.
    for (bool saved : {true, false}) {
        dict->Saved = saved;
        const QStringList lines = DataLines(Export(Request(efOwnFormat, AllBoxesFields())));
        ASSERT_EQ(lines.size(), 4);
        // Row 0 is the header. Columns follow AllBoxesFields, counted from 0: 2 is Mandarin and 5
        // the rank.
        const auto column = [&lines](int row, int col) { return lines[row].split(u'\t').value(col); };
        EXPECT_EQ(column(1, 2), u"zhong3"_s);
        EXPECT_EQ(column(2, 2), u"zhong1"_s);
        EXPECT_EQ(column(3, 2), u"zhong4"_s);
        // Ranks spread over 1..100,000,000 for the file.
        EXPECT_EQ(column(1, 5), u"1"_s);
        EXPECT_EQ(column(3, 5), u"100000000"_s);
        EXPECT_EQ(dict->Saved, saved);
        // The spread ranks belong to the file alone; the dictionary has its own ranks back
        // afterwards.
        EXPECT_EQ(EntryRanks(), entryRanks);
        EXPECT_EQ(DefinitionRanks(), defRanks);
    }
}

TEST_F(ExportRun, LongRowsAreNeverCut)
{
    TDefsDataArray defs;
    // Each definition takes at least 138 bytes in UTF-8: 120 for the x's, 15 for the five
    // characters, and the rest for the number and spaces. Eighty of them come to over 11,000
    // bytes.
    for (int i = 0; i < 80; ++i)
        defs.append(Def(u"重要的定义 %1 "_s.arg(i) + QString(120, u'x')));
    Add(WordData(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s), defs);
    Add(WordData(u"们"_s, u"們"_s, u"men5"_s, u"mun4"_s), {Def(u"plural"_s)});
    Settle();
    const QStringList lines = DataLines(Export(Request(efOwnFormat, Basic)));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_GT(lines[1].toUtf8().size(), 10000);
    EXPECT_EQ(lines[1].split(u'/').size(), 80);
    EXPECT_TRUE(lines[1].endsWith(QString(120, u'x')));
    // The row after the long one must come out whole too.
    EXPECT_EQ(lines[2], u"們\t们\tmen5\tplural"_s);
}

TEST_F(ExportRun, FileReplacesTheOldOneOnlyWhenComplete)
{
    Add(WordData(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s), {Def(u"within"_s)});
    Settle();
    const QString path = dir.filePath(u"words.u8"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    const TExportResult done = ExportToFile(path, Request(efCedict, Basic));
    EXPECT_EQ(done.Outcome, eoCompleted);
    EXPECT_EQ(done.Rows, 1);
    EXPECT_TRUE(ReadBytes(path).startsWith("\xEF\xBB\xBF"));
    EXPECT_TRUE(ReadFile(path).endsWith(u"中 中 [zhong1] /within/\r\n"_s));
    // The old file was replaced and no temporary file remains beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"words.u8"_s});

    const TExportResult missing = ExportToFile(dir.filePath(u"no such folder/words.u8"_s), Request(efCedict, Basic));
    EXPECT_EQ(missing.Outcome, eoFileError);
    EXPECT_FALSE(missing.Error.isEmpty());
}

TEST_F(ExportRun, AFailedWriteLeavesTheOldFile)
{
    TDefsDataArray defs;
    // 100 definitions of 150 bytes make each row over 15,000 bytes, so three rows go far beyond
    // the limit of 4096 set below.
    for (int i = 0; i < 100; ++i)
        defs.append(Def(QString(150, u'y')));
    for (const QString& pinyin : {u"zhong1"_s, u"zhong4"_s, u"zhong3"_s})
        Add(WordData(u"中"_s, u"中"_s, pinyin, u"jung1"_s), defs);
    Settle();
    const QString path = dir.filePath(u"words.bwx"_s);
    {
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("old contents");
    }
    TExportResult result;
    {
        // The limit covers only the export; it ends with the block, before the old file is read
        // back.
        TFileSizeLimit full(4096);   // the disk is full
        ASSERT_TRUE(full.IsSet());
        result = ExportToFile(path, Request(efOwnFormat, Basic));
    }
    EXPECT_EQ(result.Outcome, eoFileError);
    EXPECT_FALSE(result.Error.isEmpty());
    EXPECT_EQ(ReadFile(path), u"old contents"_s);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{u"words.bwx"_s});
    EXPECT_TRUE(dict->Saved);
    // The ranks that Settle gave are back even though the run failed.
    EXPECT_EQ(EntryRanks(), (QList<qint32>{1, 2, 3}));
}

TEST_F(ExportRun, CancelKeepsTheRowsWrittenSoFar)
{
    for (int i = 0; i < 300; ++i) {
        TChinWordData word = WordData(u"中"_s, u"中"_s, u"zhong1"_s, u"jung1"_s);
        word.Frequency = i;   // each its own entry
        dict->StoreWord(-1, word, 1, false, 3, {Def(u"sense %1"_s.arg(i))});
    }
    // The index is rebuilt once for all 300 words, where Add would do it after each.
    dict->RebuildRecordIndex(dict->GetEntryCount(), 0);
    Settle();
    const QList<qint32> ranks = EntryRanks();
    const QString path = dir.filePath(u"words.u8"_s);
    TExportResult result;
    {
        // Cancels for as long as it exists, so the block keeps it to this one export.
        const TCancelOnProgress cancel;
        result = ExportToFile(path, Request(efCedict, Basic));
    }
    EXPECT_EQ(result.Outcome, eoCancelled);
    EXPECT_GT(result.Rows, 0);
    EXPECT_LT(result.Rows, 300);
    // Unlike a failed write, a cancelled run does put its file in place, with exactly the rows it
    // reports.
    EXPECT_EQ(DataLines(ReadFile(path)).size(), result.Rows);
    EXPECT_TRUE(dict->Saved);
    EXPECT_EQ(EntryRanks(), ranks);
}
