// Rendering stored Mandarin readings, as every result row, document word and
// export does: 100,000 two-syllable readings per scheme.
#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

#include "bench/romanization/ReadingSamples.h"

#include "foundation/romanization/MandarinRendering.h"

namespace {

// Times RenderMandarinRomanization on readings built from these syllables ahead of the timed loop,
// with the scheme and the mark flag taken from the two arguments of each run.
const char* const Syllables[] = {
    "ni", "hao", "peng", "you", "zhong", "guo", "lv", "xue", "sheng", "an",
    "er", "shuang", "jiong", "liu", "gui", "dou", "nv", "ou", "chuang", "ying",
};

void BM_RenderMandarin(benchmark::State& state)
{
    const auto code = TRomanizationScheme(state.range(0));
    const bool mark = state.range(1) != 0;
    // Tones run from 1 to 5 here; the reading at index 9 is "an5 ni2".
    const QList<QString> readings = TwoSyllableReadings(Syllables, 5, 100000);
    QString shown;
    for (auto _ : state) {
        for (const QString& r : readings) {
            RenderMandarinRomanization(r, code, mark, shown);
            benchmark::DoNotOptimize(shown);
        }
    }
    state.SetItemsProcessed(state.iterations() * readings.size());
}

} // namespace

// The first number is the scheme, the second the mark flag: scheme 1 runs both ways, 2 and 3 only
// with the flag off.
BENCHMARK(BM_RenderMandarin)
    ->Args({1, 0})
    ->Args({1, 1})
    ->Args({2, 0})
    ->Args({3, 0})
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
