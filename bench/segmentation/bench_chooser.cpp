// The segmentation chooser, annotation from the dictionary and the passes
// after segmentation, over the shipped dictionary, character and pattern
// files that the data step builds into build/share/Brushwell/. Without them
// it says so and fails.
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

#include "bench/import/ImportBench.h"
#include "bench/segmentation/CedictCorpus.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "document/BWDocuments.h"
#include "document/annotation/PostSegmentation.h"
#include "document/segmentation/SegChooser.h"
#include "document/segmentation/Tilings.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"

namespace {

// Times the choice of a segmentation for one run of candidates, and the passes that then work over
// a whole document. main points the folders at the built data, loads the dictionary and sets this
// pointer before a benchmark runs, so the helpers use it without a check. The chooser benchmarks
// take an artificial run from FullRun; the others have FillDocument put 200,000 words into a
// document. Both kinds of preparation stay outside the measured time.
TDictionary* Dictionary = nullptr;

// The first entry (in rank order) of each headword length 1..4.
int EntryOfLength(int Length)
{
    for (int p = 1; p < Dictionary->GetEntryCount(); ++p) {
        const int entry = Dictionary->EntryAtSortPosition(p, soRank);
        if (entry && Dictionary->GetSimplifiedLength(entry) == Length)
            return entry;
    }
    return -1;
}

// A run with a candidate of each length 1..4 at every position.
TWordSegCandidates FullRun(int Positions)
{
    int entries[4];
    for (int len = 1; len <= 4; ++len)
        entries[len - 1] = EntryOfLength(len);
    TWordSegCandidates run;
    for (int p = 0; p < Positions; ++p) {
        TSegCandidates c;
        for (int len = 1; len <= 4; ++len) {
            // Count is still the index of the free slot here and moves on only in the next
            // statement, so entry and length land in the same item.
            c.Items[c.Count].Entry = entries[len - 1];
            c.Items[c.Count++].Length = len;
        }
        run.append(c);
    }
    return run;
}

void BM_ChooseWhileGenerating(benchmark::State& state)
{
    const TWordSegCandidates run = FullRun(int(state.range(0)));
    QString chosen;
    for (auto _ : state)
        chosen = ChooseRunSegmentation(run, wdAutomatic);
    benchmark::DoNotOptimize(chosen);
    // The tilings are listed once, after the loop, so this counter adds nothing to the measured
    // time.
    state.counters["tilings"] = double(ListTilings(run).size());
}
BENCHMARK(BM_ChooseWhileGenerating)->Arg(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ChooseWhileGenerating)->Arg(2)->Arg(4)->Arg(6)->Unit(benchmark::kMicrosecond);

// The same choice from the listed tilings, each scored from its digits.
void BM_ChooseFromList(benchmark::State& state)
{
    const TWordSegCandidates run = FullRun(int(state.range(0)));
    int chosen = 0;
    for (auto _ : state)
        chosen = ChooseSegmentation(ListTilings(run), run, wdAutomatic);
    benchmark::DoNotOptimize(chosen);
}
// The same run length as the millisecond case of BM_ChooseWhileGenerating, so the two can be
// compared directly.
BENCHMARK(BM_ChooseFromList)->Arg(20)->Unit(benchmark::kMillisecond);

constexpr int WordCount = 200000;

// 200,000 words of common entries, as segmentation leaves them: main text
// and entry number set, a clause mark every 7 words, a sentence end every
// 23 and a paragraph end every 200.
void FillDocument(TBWDocument& Doc)
{
    Doc.Words.Clear();
    QList<int> common;
    for (int p = 1; common.size() < 5000 && p <= Dictionary->GetEntryCount(); ++p)
        if (const int entry = Dictionary->EntryAtSortPosition(p, soRank))
            common.append(entry);
    for (int i = 0; i < WordCount; ++i) {
        auto* word = new TBWWord(&Doc.Words, nullptr);
        // With 5,000 common entries the step 7919 shares no factor with the count, so no entry
        // repeats until all have been used: words 0, 1 and 2 take places 0, 2919 and 838. The
        // largest product, 199,999 * 7919 = 1,583,792,081, fits an int, but a WordCount of 272,000
        // would overflow it.
        const int entry = common[(i * 7919) % common.size()];
        word->SetSimplified(Dictionary->GetSimplified(entry));
        word->SetEntryID(entry);
        // The sentence end is tested first, so a word that meets both conditions, such as i = 160,
        // gets the full stop and not the comma.
        if (i % 23 == 22)
            word->SetTrailingText(QStringLiteral("。"));
        else if (i % 7 == 6)
            word->SetTrailingText(QStringLiteral("，"));
        if (i % 200 == 199)
            word->SetEndParagraph(true);
        Doc.Words.Add(word);
    }
}

TBWDocument& BenchDocument()
{
    TBWDocument& doc = bench::NewImportDocument();
    doc.YiBuAdjustments = 1;
    return doc;
}

void BM_RefreshAllWordFields(benchmark::State& state)
{
    TBWDocument& doc = BenchDocument();
    for (auto _ : state) {
        // Each iteration starts from newly made words, not from those the last one refreshed, and
        // the clock stands still while they are made.
        state.PauseTiming();
        FillDocument(doc);
        state.ResumeTiming();
        doc.RefreshAllWordFields();
    }
    state.SetItemsProcessed(state.iterations() * WordCount);
}
BENCHMARK(BM_RefreshAllWordFields)->Unit(benchmark::kMillisecond);

// ApplyReadingRules, MarkSpecialSequences, ApplyProperNameEntries and
// AdjustYiBu, as a text import runs them.
void BM_ImportPasses(benchmark::State& state)
{
    TBWDocument& doc = BenchDocument();
    for (auto _ : state) {
        state.PauseTiming();
        FillDocument(doc);
        // The passes run on refreshed words, but the refresh has its own benchmark and is kept out
        // of this one's time.
        doc.RefreshAllWordFields();
        state.ResumeTiming();
        ApplyReadingRules(doc, 0, doc.Words.Count() - 1);
        MarkSpecialSequences(doc, 0);
        ApplyProperNameEntries(doc, 0, doc.Words.Count() - 1);
        doc.AdjustYiBu(0, -1, false);
    }
    state.SetItemsProcessed(state.iterations() * WordCount);
}
BENCHMARK(BM_ImportPasses)->Unit(benchmark::kMillisecond);

void BM_SetAutoCapitals(benchmark::State& state)
{
    TBWDocument& doc = BenchDocument();
    FillDocument(doc);
    // Prepared only once: from the second iteration on, SetAutoCapitals goes over words it has
    // already handled.
    doc.RefreshAllWordFields();
    for (auto _ : state)
        doc.SetAutoCapitals();
    state.SetItemsProcessed(state.iterations() * WordCount);
}
BENCHMARK(BM_SetAutoCapitals)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Qt reads this when the application object is made, so it must be set before; it lets the
    // program run without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    QTemporaryDir user;
    // File names are appended directly to these folders, hence the closing slash. The user folder
    // is temporary and goes when main returns.
    UserFolder = user.path() + '/';
    SharedFolder = bench::BuildFolder() + "/share/Brushwell/";
    ProgramFolder = UserFolder;
    for (const char* name : {"MainDict.bw1", "MandChar.bw2", "CantChar.bw2", "RomPatts.bw2"}) {
        if (!QFile::exists(SharedFolder + QLatin1String(name))) {
            std::fprintf(stderr, "%s not found in %s: run tools/make-data.sh first\n", name, qPrintable(SharedFolder));
            return 1;
        }
    }
    GetOptions()->LoadSettings();
    Dictionary = GetDictionary();
    if (!Dictionary->LoadDictionary() || Dictionary->GetEntryCount() < 1000) {
        std::fprintf(stderr, "the shipped dictionary in %s could not be loaded\n", qPrintable(SharedFolder));
        return 1;
    }
    // The helpers look entries up by soRank position, so this order is prepared before any timing
    // starts.
    Dictionary->EnsureSortIndex(soRank);
    GetChinesePatterns();
    GetCharData();
    std::fprintf(stderr, "%d entries\n", Dictionary->GetEntryCount());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Dictionary is not reset when the dictionary is freed, so no benchmark may run from here on.
    FreeDocuments();
    FreeChinesePatterns();
    FreeDictionary();
    FreeCharData();
    FreeOptions();
    return 0;
}
