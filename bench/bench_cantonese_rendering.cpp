// Rendering stored Cantonese readings in each Cantonese scheme: 100,000
// readings per scheme.
#include <benchmark/benchmark.h>

#include <QList>
#include <QString>

#include "foundation/CantoneseRendering.h"

namespace {

// Builds two-syllable readings whose four parts step at different rates, so neighbours differ
// while each run gets the same list. For i = 47 the parts are syllables[7], 6, syllables[2] and 1,
// which gives "jyu6 sik1"; the pattern repeats after 8,400 entries.
QList<QString> Readings(int count)
{
    static const char* const syllables[] = {
        "nei", "hou", "sik", "faan", "gwong", "dung", "wa", "jyu", "cheung", "yat",
        "deu", "bou", "chan", "jeung", "yu", "ng", "m", "syu", "gau", "lok",
    };
    constexpr int n = int(sizeof(syllables) / sizeof(syllables[0]));
    QList<QString> readings;
    readings.reserve(count);
    for (int i = 0; i < count; ++i)
        readings.append(QStringLiteral("%1%2 %3%4")
                            .arg(QLatin1StringView(syllables[i % n]))
                            .arg(i % 6 + 1)
                            .arg(QLatin1StringView(syllables[(i / n) % n]))
                            .arg((i / 7) % 6 + 1));
    return readings;
}

void BM_RenderCantonese(benchmark::State& state)
{
    const auto code = TRomanizationScheme(state.range(0));
    const QList<QString> readings = Readings(100000);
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

// Both ends are included, which makes seven runs. The bounds are raw TRomanizationScheme values
// that the benchmark casts back, so they must follow the enum if its numbering changes.
BENCHMARK(BM_RenderCantonese)->DenseRange(21, 27)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
