// Building the headword and definition orders of a dictionary of 120,000
// entries and 350,000 definitions, and looking headwords up in them.
#include <benchmark/benchmark.h>

#include <random>

#include "dictionary/DictionaryClass.h"
#include "foundation/settings/Options.h"

namespace {

constexpr int EntryCount = 120000;
constexpr int DefinitionCount = 350000;

// Some 400 syllables, as Mandarin has: initials and finals, capitals and
// u/v included.
const char* const Initials[] = {"", "b", "p", "m", "f", "d", "t", "n", "l", "g", "h",
                                "j", "q", "x", "zh", "ch", "sh", "r", "z", "c", "s", "B"};
const char* const Finals[] = {"a", "ai", "an", "ang", "ao", "e", "ei", "en", "eng", "i",
                              "ian", "iang", "ing", "ong", "ou", "u", "uan", "ui", "v"};
const char* const Words[] = {"to be", "the", "a", "(coll.)", "house", "tired", "Paris", "river", "to go",
                             "big", "abbr. for", "surname", "[n.]", "mountain", "Zhang", "water", "of"};

// A fixed, varied dictionary: headwords of 1..4 characters from a common
// block, ranks a shuffled 1..N, frequencies over the full 32-bit range.
TDictionary* BuildDictionary()
{
    auto* dict = new TDictionary;
    dict->Languages = {QStringLiteral("English=1"), QStringLiteral("Deutsch=2")};
    std::mt19937 random(20261212);
    QList<int> ranks(EntryCount);
    for (int i = 0; i < EntryCount; ++i)
        ranks[i] = i + 1;
    std::shuffle(ranks.begin(), ranks.end(), random);
    int definitions = 0;
    for (int i = 0; i < EntryCount; ++i) {
        TChinWordData word;
        const int length = 1 + int(random() % 4);
        QString pinyin;
        QString cantonese;
        for (int k = 0; k < length; ++k) {
            cantonese += QString::fromLatin1(Initials[random() % 21]) + QString::fromLatin1(Finals[random() % 18])
                         + QString::number(1 + random() % 6) + (k + 1 < length ? QStringLiteral(" ") : QString());
            // Now and then 一 or 不, whose tones change.
            const int pick = int(random() % 3000);
            word.Simplified.append(QChar(char16_t(pick < 60 ? (pick % 2 ? 0x4E00 : 0x4E0D) : 0x4E00 + pick)));
            pinyin += QString::fromLatin1(Initials[random() % 22]) + QString::fromLatin1(Finals[random() % 19])
                      + QString::number(1 + random() % 5)
                      + (k + 1 < length ? QStringLiteral(" ") : QString());
        }
        word.Traditional = word.Simplified;
        word.Pinyin = pinyin;
        word.Cantonese = cantonese;
        word.Rank = ranks[i];
        word.Frequency = int(random() & 0x7FFFFFFF);
        const int target = int(qint64(DefinitionCount) * (i + 1) / EntryCount);
        TDefsDataArray defs;
        for (; definitions < target; ++definitions) {
            TDefsData def;
            for (int w = 0, n = 2 + int(random() % 4); w < n; ++w)
                def.Text += QString::fromLatin1(Words[random() % 17]) + u' ';
            def.Text += QString::number(definitions);
            def.Language = quint8(definitions % 5 == 4 ? 2 : 1);
            defs.append(def);
        }
        dict->StoreWord(-1, word, 0, true, 3, defs);
    }
    dict->RebuildRecordIndex(EntryCount, DefinitionCount);
    return dict;
}

TDictionary& Dictionary()
{
    // The settings' default: Pinyin sorts with the spoken tones of 一 and 不.
    GetOptions()->YiBuTones = 1;
    static TDictionary* dict = BuildDictionary();
    return *dict;
}

void BM_BuildHeadwordOrder(benchmark::State& state)
{
    TDictionary& dict = Dictionary();
    const int order = int(state.range(0));
    dict.EnsureSortIndex(soRank);
    for (auto _ : state) {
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

void BM_BuildDefinitionOrder(benchmark::State& state)
{
    TDictionary& dict = Dictionary();
    const int order = int(state.range(0));
    for (auto _ : state) {
        dict.InvalidateDefSortIndexes();
        dict.BuildDefSortIndex(order, 1);
        benchmark::DoNotOptimize(dict.DefSortIndexes[1][order].IDs.data());
    }
}
BENCHMARK(BM_BuildDefinitionOrder)
    ->ArgName("order")
    ->Arg(dsoStored)
    ->Arg(dsoSortKey)
    ->Arg(dsoRank)
    ->Unit(benchmark::kMillisecond);

void BM_BuildAllOrders(benchmark::State& state)
{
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
}
BENCHMARK(BM_BuildAllOrders)->Unit(benchmark::kMillisecond);

// 1,000 lookups of existing and missing headwords in a built order.
void BM_FindHeadword(benchmark::State& state)
{
    TDictionary& dict = Dictionary();
    dict.EnsureSortIndex(soSimplified);
    QStringList texts;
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
    state.SetItemsProcessed(state.iterations() * texts.size());
}
BENCHMARK(BM_FindHeadword)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
