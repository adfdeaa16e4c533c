// Building the headword and definition orders of a dictionary of 120,000
// entries and 350,000 definitions, and looking headwords up in them.
#include <benchmark/benchmark.h>

#include "bench/dictionary/BenchDictionary.h"
#include "dictionary/DictionaryClass.h"
#include "foundation/settings/Options.h"

namespace {

using namespace BenchDictionary;

// Every benchmark here shares the one dictionary made on the first call. Orders built or
// invalidated by one benchmark stay that way for the next, so each sets up the orders it depends
// on.
TDictionary& Dictionary()
{
    // The settings' default: Pinyin sorts with the spoken tones of 一 and 不.
    GetOptions()->YiBuTones = 1;
    // Runs once, after the tone option is set, so the build already sees that option; later calls
    // only set it again.
    static TDictionary* dict = BuildDictionary();
    return *dict;
}

void BM_BuildHeadwordOrder(benchmark::State& state)
{
    TDictionary& dict = Dictionary();
    const int order = int(state.range(0));
    // Built outside the timed loop, so its cost is not counted in the figure of another order.
    // With soRank as the argument the loop drops and rebuilds it like the others.
    dict.EnsureSortIndex(soRank);
    for (auto _ : state) {
        // Without this, later rounds would start with the order of the round before still valid.
        dict.InvalidateSortIndex(order);
        dict.BuildSortIndex(order);
        benchmark::DoNotOptimize(dict.SortIndexes[order].IDs.data());
    }
}
BENCHMARK(BM_BuildHeadwordOrder)
    ->ArgName("order")
    ->Arg(soSimplified)
    ->Arg(soTraditional)
    ->Arg(soPinyin)
    ->Arg(soCantonese)
    ->Arg(soFrequency)
    ->Arg(soRank)
    ->Unit(benchmark::kMillisecond);

// The six headword orders from scratch, as after a rebuild of the record
// index.
void BM_BuildHeadwordOrders(benchmark::State& state)
{
    TDictionary& dict = Dictionary();
    for (auto _ : state) {
        dict.InvalidateSortIndexes();
        // The rank order comes first, as BM_BuildHeadwordOrder also has it ready before it builds
        // another.
        for (int order : {soRank, soSimplified, soTraditional, soPinyin, soCantonese, soFrequency})
            dict.EnsureSortIndex(order);
        benchmark::DoNotOptimize(dict.SortIndexes[soPinyin].IDs.data());
    }
}
BENCHMARK(BM_BuildHeadwordOrders)->Unit(benchmark::kMillisecond);

void BM_BuildDefinitionOrder(benchmark::State& state)
{
    // Times taken without the English collation would not be comparable, so the run is marked as
    // skipped. SkipWithError does not leave the function, hence the return.
    if (!UseEnglishCollation()) {
        state.SkipWithError(NoEnglishCollation);
        return;
    }
    TDictionary& dict = Dictionary();
    const int order = int(state.range(0));
    for (auto _ : state) {
        // Drops every definition order, though only the one for language 1 is built again.
        dict.InvalidateDefSortIndexes();
        dict.BuildDefSortIndex(order, 1);
        benchmark::DoNotOptimize(dict.DefSortIndexes[1][order].IDs.data());
    }
    state.SetLabel(CollationLabel());
}
BENCHMARK(BM_BuildDefinitionOrder)
    ->ArgName("order")
    ->Arg(dsoStored)
    ->Arg(dsoSortKey)
    ->Arg(dsoRank)
    ->Unit(benchmark::kMillisecond);

// Ten orders in each round: the six headword orders, then two definition orders for each of two
// languages. dsoStored is left out.
void BM_BuildAllOrders(benchmark::State& state)
{
    if (!UseEnglishCollation()) {
        state.SkipWithError(NoEnglishCollation);
        return;
    }
    TDictionary& dict = Dictionary();
    for (auto _ : state) {
        dict.InvalidateSortIndexes();
        dict.InvalidateDefSortIndexes();
        for (int order : {soRank, soSimplified, soTraditional, soPinyin, soCantonese, soFrequency})
            dict.EnsureSortIndex(order);
        for (int language : {1, 2})
            for (int order : {dsoSortKey, dsoRank})
                dict.EnsureDefSortIndex(order, language);
        benchmark::DoNotOptimize(dict.SortIndexes[soPinyin].IDs.data());
    }
    state.SetLabel(CollationLabel());
}
BENCHMARK(BM_BuildAllOrders)->Unit(benchmark::kMillisecond);

// 1,000 lookups of existing and missing headwords in a built order.
void BM_FindHeadword(benchmark::State& state)
{
    TDictionary& dict = Dictionary();
    dict.EnsureSortIndex(soSimplified);
    QStringList texts;
    // Odd i takes a stored headword, even i one with an extra character added, meant to be
    // missing: i = 3 asks for entry 292 as it is, i = 2 for entry 179 plus U+9F8D. The highest ID
    // is 1 + 999 * 97 = 96,904, within the 120,000 entries.
    for (int i = 0; i < 1000; ++i)
        texts.append(i % 2 ? dict.GetSimplified(1 + i * 97) : dict.GetSimplified(1 + i * 89) + QChar(u'\u9F8D'));
    for (auto _ : state) {
        int found = 0;
        for (const QString& text : texts) {
            int position = 0;
            found += dict.FindHeadword(text, soSimplified, position);
        }
        benchmark::DoNotOptimize(found);
    }
    // Counts single lookups, while the reported time is for a whole round of 1,000.
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_FindHeadword)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
