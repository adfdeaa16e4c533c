// Candidate collection at every position of a 1 MiB Chinese text over the
// real CC-CEDICT dictionary, and the guessing of the romanization of
// annotated words. Needs the data step's CEDICT file and python3-jieba (see
// CedictCorpus.h); without them it says so and fails.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>

#include "bench/segmentation/CedictCorpus.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "foundation/Global.h"

namespace {

TDictionary* Dictionary = nullptr;
QString Text;

// Positions in the runs of Chinese text between punctuation marks, each
// with the characters left in its run.
struct TPosition {
    int Index;
    int Remaining;
};
std::vector<TPosition> Positions;

void FindPositions()
{
    const QString marks = QStringLiteral("，。、；！？");
    int runEnd = int(Text.size());
    Positions.resize(Text.size());
    int count = 0;
    for (int i = int(Text.size()) - 1; i >= 0; --i) {
        if (marks.contains(Text[i])) {
            runEnd = i;
            continue;
        }
        Positions[count++] = {i, runEnd - i};
    }
    Positions.resize(count);
    std::reverse(Positions.begin(), Positions.end());
}

void BM_CollectSegCandidates(benchmark::State& state)
{
    TSegCandidates candidates;
    qint64 found = 0;
    for (auto _ : state) {
        for (const TPosition& p : Positions) {
            int maxLength = 0;
            found += Dictionary->CollectSegCandidates(QString(), Text.constData() + p.Index, maxLength, candidates,
                                                      soSimplified, wdAutomatic, nullptr, p.Remaining, QString());
        }
    }
    benchmark::DoNotOptimize(found);
    state.SetItemsProcessed(state.iterations() * qint64(Positions.size()));
    state.counters["positions"] = double(Positions.size());
}
BENCHMARK(BM_CollectSegCandidates)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QByteArray cedict = bench::ReadRequiredFile(bench::CedictPath(), "CC-CEDICT (BW_CEDICT_FILE)");
    const QByteArray jieba = bench::ReadRequiredFile(bench::JiebaPath(), "jieba dict.txt of python3-jieba (BW_JIEBA_DICT)");
    SharedFolder = bench::BuildFolder() + "/share/Brushwell/";   // the shipped pattern files, when built
    Dictionary = GetDictionary();
    const int stored = bench::StoreCedict(*Dictionary, cedict);
    Text = bench::DrawText(*Dictionary, bench::JiebaCounts(jieba), 1 << 20);
    FindPositions();
    Dictionary->EnsureSortIndex(soSimplified);
    GetChinesePatterns();
    std::fprintf(stderr, "%d entries stored, text of %lld characters, %zu positions\n", stored,
                 qint64(Text.size()), Positions.size());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeChinesePatterns();
    FreeDictionary();
    return 0;
}
