// What a start of the program costs: loading the dictionary file, building
// the order the search box uses and answering the first look-up; and the
// memory the dictionary takes at its peak once every order is built.
// Counters: the times of the steps, the file size, and the growth of the
// resident set (its high-water mark) over what it was before the load.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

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

// A field of /proc/self/status in kB ("VmRSS", "VmHWM").
double StatusKilobytes(const std::string& field)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind(field + ":", 0) == 0)
            return std::stod(line.substr(field.size() + 1));
    return 0;
}

// Lets the high-water mark start again from the current resident set.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

// One saved dictionary in a temporary user folder.
struct TSavedDictionary {
    TSavedDictionary()
    {
        QDir(Dir.path()).mkpath("user");
        UserFolder = Dir.path() + "/user/";
        SharedFolder = Dir.path() + "/shared/";
        GetOptions()->UserFolderAllowed = true;
        GetOptions()->YiBuTones = 1;
        TDictionary* dict = BenchDictionary::BuildDictionary();
        dict->SaveDictionary(false);
        Probes = {dict->GetSimplified(1), dict->GetSimplified(BenchDictionary::EntryCount / 2)};
        delete dict;
        FileBytes = QFile(UserFolder + "MainDict.bw1").size();
    }
    QTemporaryDir Dir;
    QStringList Probes;
    qint64 FileBytes = 0;
};

TSavedDictionary& Saved()
{
    static TSavedDictionary saved;
    return saved;
}

// Load, the simplified order, one FindHeadword: the time before the first
// keystroke can be answered.
void BM_StartToFirstLookup(benchmark::State& state)
{
    TSavedDictionary& saved = Saved();
    double load = 0;
    double order = 0;
    double lookup = 0;
    for (auto _ : state) {
        TDictionary dict;
        Clock::time_point start = Clock::now();
        dict.LoadDictionary();
        load += MillisecondsSince(start);
        start = Clock::now();
        dict.EnsureSortIndex(soSimplified);
        order += MillisecondsSince(start);
        start = Clock::now();
        int position = 0;
        benchmark::DoNotOptimize(dict.FindHeadword(saved.Probes[1], soSimplified, position));
        lookup += MillisecondsSince(start);
    }
    const auto average = benchmark::Counter::kAvgIterations;
    state.counters["load_ms"] = benchmark::Counter(load, average);
    state.counters["order_ms"] = benchmark::Counter(order, average);
    state.counters["lookup_ms"] = benchmark::Counter(lookup, average);
}
BENCHMARK(BM_StartToFirstLookup)->Unit(benchmark::kMillisecond);

// Loads the dictionary of the user folder given and builds every headword
// order and the definition orders of both languages, as a program just
// started does; prints the growth of the resident set after the load and
// at its peak, in kB. Run in a process of its own, so that no memory the
// benchmark used before (the dictionary that wrote the file) is counted or
// changes how the allocator hands out memory.
int MeasurePeak(const QString& Folder)
{
    UserFolder = Folder;
    SharedFolder = Folder + "shared/";
    GetOptions()->UserFolderAllowed = true;
    GetOptions()->YiBuTones = 1;
    if (!BenchDictionary::UseEnglishCollation()) {
        std::fprintf(stderr, "%s\n", BenchDictionary::NoEnglishCollation);
        return 1;
    }
    ResetPeak();
    const double before = StatusKilobytes("VmRSS");
    TDictionary dict;
    dict.LoadDictionary();
    const double afterLoad = StatusKilobytes("VmRSS") - before;
    for (int order : {soRank, soSimplified, soTraditional, soPinyin, soCantonese, soFrequency})
        dict.EnsureSortIndex(order);
    for (int language : {1, 2})
        for (int order : {dsoSortKey, dsoRank})
            dict.EnsureDefSortIndex(order, language);
    std::printf("%.0f %.0f\n", afterLoad, StatusKilobytes("VmHWM") - before);
    return 0;
}

// The peak of the resident set from before the load until every order is
// built, against the size of the file.
void BM_PeakMemoryAllOrders(benchmark::State& state)
{
    if (!BenchDictionary::UseEnglishCollation()) {
        state.SkipWithError(BenchDictionary::NoEnglishCollation);
        return;
    }
    TSavedDictionary& saved = Saved();
    double peak = 0;
    double afterLoad = 0;
    for (auto _ : state) {
        QProcess child;
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--measure-peak"), UserFolder});
        child.waitForFinished(-1);
        const QStringList figures = QString::fromLatin1(child.readAllStandardOutput()).split(u' ');
        if (figures.size() != 2) {
            state.SkipWithError("the measuring process gave no figures");
            return;
        }
        afterLoad = figures[0].toDouble();
        peak = figures[1].toDouble();
    }
    const double file = double(saved.FileBytes) / 1024;
    state.counters["file_MB"] = file / 1024;
    state.counters["after_load_MB"] = afterLoad / 1024;
    state.counters["peak_MB"] = peak / 1024;
    state.counters["peak_per_file"] = peak / file;
    state.SetLabel(BenchDictionary::CollationLabel());
}
BENCHMARK(BM_PeakMemoryAllOrders)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc == 3 && std::string(argv[1]) == "--measure-peak")
        return MeasurePeak(QString::fromLocal8Bit(argv[2]));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
