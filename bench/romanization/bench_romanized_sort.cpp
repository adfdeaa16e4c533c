// The Pinyin order of a large dictionary: about two million comparisons of
// stored readings.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <QList>

#include "foundation/romanization/RomanizationCompare.h"

namespace {

// Times CompareRomanized on pairs from a list of 4,096 generated readings, one to four syllables
// long with mixed separators, built once before the timed loop.
QList<QByteArray> Readings(int count)
{
    static const char* const syllables[] = {
        "zhong", "guo", "ren", "min", "lv", "lu", "xue", "sheng", "Bei", "jing", "ma", "hao",
        "ni", "peng", "you", "shi", "jie", "dian", "nv", "er",
    };
    constexpr int n = int(sizeof(syllables) / sizeof(syllables[0]));
    static const char separators[] = {' ', ' ', '_', '-'};
    QList<QByteArray> readings;
    readings.reserve(count);
    for (int i = 0; i < count; ++i) {
        QByteArray r;
        // For i = 1 the length is 2 and the reading "sheng2_zhong3": syllables 7 and 20 % 20 = 0,
        // separator 2, tones 2 and 3.
        const int length = 1 + i % 4;
        for (int k = 0; k < length; ++k) {
            if (k > 0)
                r.append(separators[(i + k) % 4]);
            r.append(syllables[(i * 7 + k * 13) % n]);
            r.append(char('1' + (i + k) % 5));
        }
        readings.append(r);
    }
    return readings;
}

void BM_CompareRomanized(benchmark::State& state)
{
    const QList<QByteArray> readings = Readings(4096);
    constexpr int calls = 2000000;
    for (auto _ : state) {
        int sum = 0;
        // The mask 4095 acts as a remainder only because the list holds 4,096 readings, a power of
        // two, so change both together. The two indexes never meet, as their difference, 30 * i +
        // 7, is odd.
        for (int i = 0; i < calls; ++i)
            sum += CompareRomanized(readings[i & 4095], readings[(i * 31 + 7) & 4095]);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * calls);
}

} // namespace

BENCHMARK(BM_CompareRomanized)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
