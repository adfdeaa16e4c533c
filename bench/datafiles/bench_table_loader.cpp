// Loading a character-table file: 2,120 syllable rows, then 40,000
// character rows with four indexes, as the character data loads at start.
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>

#include "foundation/datafiles/TableLoader.h"

namespace {

constexpr int SyllableRows = 2120;
constexpr int CharRows = 40000;

// One table's text as the file holds it: a 32-bit little-endian length in bytes, not characters,
// then the text as little-endian UTF-16. "ab" becomes 04 00 00 00 61 00 62 00.
QByteArray Block(const QString& text)
{
    QByteArray bytes(4, Qt::Uninitialized);
    qToLittleEndian(qint32(text.size() * 2), bytes.data());
    QByteArray utf16(text.size() * 2, Qt::Uninitialized);
    qToLittleEndian<quint16>(text.constData(), text.size(), utf16.data());
    return bytes + utf16;
}

// Columns follow the field order of DefineSyllables. Id 7 gives "7, sy1, sy3, True",
// tab-separated; the second and third columns repeat across rows, so only the id can carry a
// unique index.
QString SyllableText()
{
    QString text;
    for (int id = 1; id <= SyllableRows; ++id)
        text += QStringLiteral("%1\tsy%2\tsy%3\tTrue\r\n").arg(id).arg(id / 5).arg(id % 5 + 1);
    return text;
}

QString CharText()
{
    QString text;
    for (int id = 1; id <= CharRows; ++id) {
        // 7919 shares no factor with 20000, so the codes are scattered and each occurs twice in
        // 40,000 rows, at id and id + 20000. Id 1 gives 19968 + 7919 = 27887; the largest code
        // still fits a 16-bit field.
        const int simp = 0x4E00 + (id * 7919) % 20000;
        text += QStringLiteral("%1\t%2\t%3\t%4\t%5\t%6\t%7\t%8\r\n")
                    .arg(id).arg(1 + id % SyllableRows).arg(simp).arg(simp + id % 3)
                    .arg(1 + id % 4).arg(1 + id % 3).arg(1 + id % 4176).arg(1 + id % 6);
    }
    return text;
}

void DefineSyllables(TMemTable& table)
{
    table.AddField("ms_ID", ftWord);
    table.AddField("ms_PinNum", ftWideString, 7);
    table.AddField("ms_PinAcc", ftWideString, 6);
    table.AddField("ms_HasChars", ftBoolean);
    table.AddIndex("idxSyllableID", "ms_ID", ixUnique);
    table.AddIndex("idxPinNum", "ms_PinNum", ixCaseInsensitive);
    table.AddIndex("idxPinAcc", "ms_PinAcc");
}

void DefineChars(TMemTable& table)
{
    table.AddField("mc_ID", ftInteger);
    for (const char* name : {"mc_msID", "mc_SimpCode", "mc_TradCode", "mc_SimpTradSort", "mc_TradSimpSort",
                             "mc_CantRomID", "mc_SimpRomTradSort"})
        table.AddField(name, ftWord);
    // mc_msID repeats across characters; adding mc_ID is what makes this key unique.
    table.AddIndex("idxRomOrder", "mc_msID;mc_ID", ixUnique);
    table.AddIndex("idxSimpCharOrder", "mc_SimpCode;mc_SimpTradSort;mc_msID");
    table.AddIndex("idxTradCharOrder", "mc_TradCode;mc_TradSimpSort;mc_msID");
    table.AddIndex("idxSimpRomTrad", "mc_SimpCode;mc_msID;mc_SimpRomTradSort");
}

void BM_LoadCharTableFile(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("MandChar.bw2");
    const TBWKeyTable key = DataFileKey(path);
    {
        // The syllable block comes first, matching the order of the tables passed to
        // LoadEncryptedTable. The inner scope destroys the stream before the timed loop opens the
        // file.
        const QByteArray payload = Block(SyllableText()) + Block(CharText());
        TBWEncryptedFileStream stream(path, DataHeaderBw2, key, fmCreate);
        stream.Write(payload.constData(), payload.size());
    }
    TMemTable syllables, chars;
    DefineSyllables(syllables);
    DefineChars(chars);
    for (auto _ : state) {
        if (!LoadEncryptedTable(path, key, &syllables, &chars, true))
            state.SkipWithError("load failed");
        benchmark::DoNotOptimize(chars.RecordCount());
    }
    state.counters["rows"] = chars.RecordCount();
}
BENCHMARK(BM_LoadCharTableFile)->Unit(benchmark::kMillisecond);

// One lookup as the candidate collection does it: find a character,
// walk its rows.
void BM_FindKeyAndWalk(benchmark::State& state)
{
    TMemTable chars;
    DefineChars(chars);
    // Rows go straight into the table without a file, outside the timed loop, so only the
    // searching is measured.
    AppendTableRows(chars, CharText().split(u'\n'));
    // FindKey below passes a single value, which is matched against mc_SimpCode, the leading field
    // of this index.
    chars.SetIndexName("idxSimpCharOrder");
    int i = 0;
    for (auto _ : state) {
        const QVariantList key{0x4E00 + (i++ * 7919) % 20000};
        int rows = 0;
        // Equal codes are adjacent in the index, so the walk ends at the first different key or
        // the end of the table. For code 27887 it visits ids 1 and 20001 and sums 2 + 922 = 924;
        // rows is a sum, not a count.
        for (bool found = chars.FindKey(key); found && chars.KeyEquals(key); found = chars.Next())
            rows += chars.AsInteger("mc_msID");
        benchmark::DoNotOptimize(rows);
    }
}
BENCHMARK(BM_FindKeyAndWalk);

}  // namespace

BENCHMARK_MAIN();
