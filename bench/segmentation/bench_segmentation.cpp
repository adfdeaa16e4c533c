// Candidate collection at every position of a 1 MiB Chinese text over the
// real CC-CEDICT dictionary, and the guessing of the romanization of 100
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

// 100 annotated words as a converted document holds them: characters,
// numbered Pinyin and the first English definition of entries spread over
// the dictionary.
std::vector<TWordInfo> AnnotatedWords()
{
    std::vector<TWordInfo> words;
    const int step = Dictionary->GetEntryCount() / 100;
    for (int k = 0; k < 100; ++k) {
        const int entry = 1 + k * step;
        TWordInfo info;
        info.Items[wiSimplified].Text = Dictionary->GetSimplified(entry);
        Dictionary->GetReading(entry, 2, info.Items[wiMandarin].Text);
        Dictionary->GetFirstDefinition(entry, 1, info.Items[wiDefinition].Text);
        words.push_back(info);
    }
    return words;
}

void BM_DetectRomanization(benchmark::State& state)
{
    const std::vector<TWordInfo> words = AnnotatedWords();
    int result = 0;
    for (auto _ : state) {
        TBWDocFormat format;
        result = Dictionary->DetectRomanization(words, format, true, int(words.size()));
    }
    state.counters["matched"] = result;
}
BENCHMARK(BM_DetectRomanization)->Unit(benchmark::kMillisecond);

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
