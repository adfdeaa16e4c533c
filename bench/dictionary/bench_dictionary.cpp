// Storing a large dictionary entry by entry, as an import does, and reading
// every headword back through the accessors.
#include <benchmark/benchmark.h>

#include "dictionary/DictionaryClass.h"

namespace {

// Entries are built from their number alone, so both benchmarks work on the same words and
// definitions. BM_StoreEntries fills a new dictionary on each pass, while BM_ReadHeadwords fills
// one before its timed loop and then only reads from it. Both report their speed in entries per
// second.
constexpr int EntryCount = 120000;

TChinWordData SyntheticWord(int i)
{
    TChinWordData word;
    const QChar a(char16_t(0x4E00 + i % 20000));
    // The second character moves on each time the first has gone round, so no two headwords are
    // alike: entry 0 gets 0x4E00 twice, entry 20000 gets 0x4E00 and 0x4E01.
    const QChar b(char16_t(0x4E00 + (i / 20000) % 100));
    word.Simplified = QString(a) + b;
    word.Traditional = word.Simplified;
    word.Pinyin = QStringLiteral("zhong1 guo%1").arg(i % 5 + 1);
    word.Cantonese = QStringLiteral("zung1 gwok%1").arg(i % 6 + 1);
    return word;
}

TDefsDataArray SyntheticDefs(int i)
{
    TDefsDataArray defs(3);
    for (int k = 0; k < 3; ++k) {
        defs[k].Text = QStringLiteral("definition %1 of entry %2").arg(k).arg(i);
        defs[k].Language = quint8(k == 2 ? 2 : 1);
    }
    return defs;
}

void FillDictionary(TDictionary& dict)
{
    for (int i = 0; i < EntryCount; ++i)
        dict.StoreWord(-1, SyntheticWord(i), 1, true, 1, SyntheticDefs(i));
}

void BM_StoreEntries(benchmark::State& state)
{
    for (auto _ : state) {
        // Starts each pass from an empty dictionary; its destruction at the end of the pass is
        // timed too.
        TDictionary dict;
        FillDictionary(dict);
        benchmark::DoNotOptimize(dict.GetEntryCount());
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BM_StoreEntries)->Unit(benchmark::kMillisecond);

void BM_ReadHeadwords(benchmark::State& state)
{
    TDictionary dict;
    FillDictionary(dict);
    dict.RebuildRecordIndex(EntryCount, 3 * EntryCount);
    for (auto _ : state) {
        qsizetype total = 0;
        // Entry numbers run from 1 up to and including the count.
        for (int e = 1; e <= dict.GetEntryCount(); ++e)
            total += dict.GetSimplifiedView(e).size() + dict.GetTraditionalView(e).size()
                + dict.GetPinyinView(e).size() + dict.GetCantoneseView(e).size();
        benchmark::DoNotOptimize(total);
    }
    state.SetItemsProcessed(state.iterations() * EntryCount);
}
BENCHMARK(BM_ReadHeadwords)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
