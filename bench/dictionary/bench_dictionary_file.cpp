// Loading, saving, backing up and restoring a dictionary of 120,000 entries
// with 350,000 definitions.
#include <QDir>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "dictionary/DictionaryClass.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"

namespace {

// Folder() builds the dictionary, saves it and writes the zip on its first call, so the load finds
// a file and the restore an archive whichever benchmarks are selected. The load reads into a new
// dictionary on each pass; saving, backing up and restoring all work on the one shared Dict.
constexpr int BenchEntries = 120000;

void FillDictionary(TDictionary& dict)
{
    dict.Languages = {"English=1", "Deutsch=2"};
    dict.PartsOfSpeech = {"- (-)=0", "noun (n)=1", "verb (v)=2"};
    dict.Categories = {"- (-)=0"};
    for (int i = 0; i < BenchEntries; ++i) {
        TChinWordData word;
        // The pair is different for each entry: the first character repeats after 20000 entries,
        // and the second then moves on by 7, up to 0x4E23 for the last ones.
        word.Simplified = QString(QChar(0x4E00 + i % 20000)) + QChar(0x4E00 + (i / 20000) * 7);
        word.Traditional = word.Simplified;
        word.Pinyin = QStringLiteral("zhong1 guo%1").arg(i % 5 + 1);
        word.Cantonese = QStringLiteral("zung1 gwok%1").arg(i % 6 + 1);
        word.Rank = i + 1;
        word.Frequency = i % 1000;
        TDefsDataArray defs;
        // 110,000 entries with 3 definitions make 330,000, and the other 10,000 with 2 make
        // 20,000.
        const int count = i < 110000 ? 3 : 2;   // 350,000 in all
        for (int d = 0; d < count; ++d) {
            TDefsData def;
            def.Text = QStringLiteral("a meaning of entry %1, sense %2").arg(i).arg(d);
            // Only a third definition is in language 2, which gives 110,000 of them against
            // 240,000 in language 1.
            def.Language = quint8(d == 2 ? 2 : 1);
            def.PartOfSpeech = quint8(d % 3);
            defs.append(def);
        }
        dict.StoreWord(-1, word, 1, false, 0, defs);
    }
}

// One saved dictionary in a temporary user folder, shared by all benchmarks.
struct TBenchFolder {
    TBenchFolder()
    {
        QDir(Dir.path()).mkpath("user");
        // The folders must be set before the save below, which is given no path of its own.
        UserFolder = Dir.path() + "/user/";
        SharedFolder = Dir.path() + "/shared/";
        GetOptions()->UserFolderAllowed = true;
        FillDictionary(Dict);
        Dict.SaveDictionary(false);
        Dict.BackupDictionaryToZip(ZipFile());
    }
    QString ZipFile() const { return Dir.filePath("backup.zip"); }

    // Declared before Dict, so it is destroyed after it: the folder is removed from disk only once
    // the dictionary is gone.
    QTemporaryDir Dir;
    TDictionary Dict;
};

TBenchFolder& Folder()
{
    static TBenchFolder folder;
    return folder;
}

void BM_LoadDictionary(benchmark::State& state)
{
    // Called for its effect only, and outside the timed loop: it sets the folders and writes the
    // file to load.
    Folder();
    for (auto _ : state) {
        TDictionary dict;
        benchmark::DoNotOptimize(dict.LoadDictionary());
    }
}
BENCHMARK(BM_LoadDictionary)->Unit(benchmark::kMillisecond);

void BM_SaveDictionary(benchmark::State& state)
{
    TDictionary& dict = Folder().Dict;
    for (auto _ : state)
        benchmark::DoNotOptimize(dict.SaveDictionary(false));
}
BENCHMARK(BM_SaveDictionary)->Unit(benchmark::kMillisecond);

void BM_BackupDictionaryToZip(benchmark::State& state)
{
    TBenchFolder& folder = Folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.Dict.BackupDictionaryToZip(folder.ZipFile()));
}
BENCHMARK(BM_BackupDictionaryToZip)->Unit(benchmark::kMillisecond);

void BM_RestoreDictionaryFromZip(benchmark::State& state)
{
    TBenchFolder& folder = Folder();
    for (auto _ : state)
        benchmark::DoNotOptimize(folder.Dict.RestoreDictionaryFromZip(folder.ZipFile()));
}
BENCHMARK(BM_RestoreDictionaryFromZip)->Unit(benchmark::kMillisecond);

} // namespace

BW_BENCHMARK_MAIN_WITH_APPLICATION()
