// The start path of the program without its window: loading the dictionary
// and building the three orders start-up makes (simplified headwords,
// Pinyin readings, the definition sort key of the main language). It reads
// the shipped dictionary when the data step has built it
// (build/share/Brushwell/MainDict.bw1, or BRUSHWELL_SHARED_DATA), else a
// synthetic dictionary of the same size. Counters: each step in ms.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/dictionary/BenchDictionary.h"
#include "dictionary/DictionaryClass.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The folder with the dictionary the benchmark loads.
struct TStartData {
    TStartData()
    {
        QString shared = qEnvironmentVariable("BRUSHWELL_SHARED_DATA");
        if (shared.isEmpty())
            shared = QCoreApplication::applicationDirPath() + QStringLiteral("/../share/Brushwell");
        if (QFile::exists(shared + QStringLiteral("/MainDict.bw1"))) {
            Label = QStringLiteral("shipped dictionary");
            UserFolder = QDir(shared).absolutePath() + '/';
            SharedFolder = UserFolder;
            return;
        }
        Label = QStringLiteral("synthetic dictionary");
        UserFolder = Dir.path() + '/';
        SharedFolder = UserFolder;
        GetOptions()->UserFolderAllowed = true;
        TDictionary* dict = BenchDictionary::BuildDictionary();
        dict->SaveDictionary(false);
        delete dict;
    }
    QTemporaryDir Dir;
    QString Label;
};

void BM_StartupDictionaryAndOrders(benchmark::State& state)
{
    static TStartData data;
    double load = 0, headwords = 0, readings = 0, definitions = 0;
    int entries = 0;
    for (auto _ : state) {
        TDictionary dict;
        Clock::time_point start = Clock::now();
        dict.LoadDictionary();
        load += MillisecondsSince(start);
        start = Clock::now();
        dict.EnsureSortIndex(soSimplified);
        headwords += MillisecondsSince(start);
        start = Clock::now();
        dict.EnsureSortIndex(soPinyin);
        readings += MillisecondsSince(start);
        start = Clock::now();
        dict.EnsureDefSortIndex(dsoSortKey, 1);
        definitions += MillisecondsSince(start);
        entries = dict.GetEntryCount();
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["load_ms"] = benchmark::Counter(load, average);
    state.counters["simplified_ms"] = benchmark::Counter(headwords, average);
    state.counters["pinyin_ms"] = benchmark::Counter(readings, average);
    state.counters["defkey_ms"] = benchmark::Counter(definitions, average);
    state.counters["entries"] = entries;
    state.SetLabel((data.Label + QStringLiteral(", ") + QString::fromStdString(BenchDictionary::CollationLabel()))
                       .toStdString());
}
BENCHMARK(BM_StartupDictionaryAndOrders)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeOptions();
    return 0;
}
