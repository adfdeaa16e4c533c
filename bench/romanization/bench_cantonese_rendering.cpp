// Rendering stored Cantonese readings in each Cantonese scheme: 100,000
// readings per scheme.
#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

#include "bench/romanization/ReadingSamples.h"

#include "foundation/romanization/CantoneseRendering.h"

namespace {

// Times RenderCantoneseRomanization on a list of readings that TwoSyllableReadings builds from
// these syllables before the timed loop, so only the rendering is measured.
const char* const Syllables[] = {
    "nei", "hou", "sik", "faan", "gwong", "dung", "wa", "jyu", "cheung", "yat",
    "deu", "bou", "chan", "jeung", "yu", "ng", "m", "syu", "gau", "lok",
};

void BM_RenderCantonese(benchmark::State& state)
{
    const auto code = TRomanizationScheme(state.range(0));
    // Tones run from 1 to 6; the reading at index 7, for example, is "jyu2 nei2".
    const QList<QString> readings = TwoSyllableReadings(Syllables, 6, 100000);
    QString shown;
    for (auto _ : state) {
        for (const QString& r : readings) {
            RenderCantoneseRomanization(r, code, shown);
            benchmark::DoNotOptimize(shown);
        }
    }
    state.SetItemsProcessed(state.iterations() * readings.size());
}

} // namespace

// Both ends are included, which gives seven runs, one for each scheme number.
BENCHMARK(BM_RenderCantonese)->DenseRange(21, 27)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
