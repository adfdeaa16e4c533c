// The dictionary import over the real CC-CEDICT (build/sources/chinese-
// tokenizer/tests/cedict_ts.u8, or the file BRUSHWELL_CEDICT names) with
// the character tables the data step builds (build/share/Brushwell, or the
// folder BRUSHWELL_SHARED_DATA names): reading the file and the whole run
// (parsing, normalising, checks, completion, matching, storing, the final
// renumbering) into an empty dictionary, and the same file again over the
// full dictionary, every row found and merged. Exits non-zero when a file
// is missing.
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/chardata/BuiltCharData.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/exchange/DictImport.h"
#include "foundation/Global.h"
#include "foundation/settings/DataFolders.h"
#include "foundation/settings/Options.h"

namespace {

QString g_cedict;

void StartEmptyDictionary()
{
    FreeDictionary();
    TDictionary* dict = GetDictionary();
    dict->Languages = {QStringLiteral("English=1")};
    dict->PartsOfSpeech = {QStringLiteral("- (-)=0")};
    dict->Categories = {QStringLiteral("- (-)=0")};
}

int ImportCedict()
{
    TDictImport import;
    if (!import.LoadImportFile(g_cedict))
        return 0;
    return import.ImportRows(1, 1, true, false, 0, 0, false);
}

void BM_ImportCedictIntoEmptyDictionary(benchmark::State& state)
{
    int stored = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartEmptyDictionary();
        state.ResumeTiming();
        stored = ImportCedict();
    }
    state.counters["stored"] = stored;
}
BENCHMARK(BM_ImportCedictIntoEmptyDictionary)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ImportCedictOverFullDictionary(benchmark::State& state)
{
    int merged = 0;
    for (auto _ : state) {
        state.PauseTiming();
        StartEmptyDictionary();
        ImportCedict();
        state.ResumeTiming();
        merged = ImportCedict();
    }
    state.counters["stored"] = merged;
}
BENCHMARK(BM_ImportCedictOverFullDictionary)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    // The rows files go into a folder of their own.
    QTemporaryDir user;
    UserFolder = IncludeTrailingSlash(user.path());
    const int result = RunOnBuiltCharData(argc, argv, [] {
        g_cedict = BuiltCedictPath();
        return QFileInfo::exists(g_cedict) || ReportMissingCedict(g_cedict);
    });
    FreeDictionary();
    FreeOptions();
    return result;
}
