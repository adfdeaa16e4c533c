// Import of plain Chinese text into an annotated document with the shipped
// dictionary (build/share/Brushwell/MainDict.bw1 and the character and
// pattern data, made by tools/make-data.sh):
// - end to end: the first 1 MB of the manual-page corpus
//   (tools/make-bench-corpus.sh, or the file BW_BENCH_CORPUS names) through
//   ImportText and RefreshAllWordFields, in CJK characters per second, in
//   one piece and a part at a time as a long paste imports it;
// - the same import with short definitions, as the settings have them by
//   default: the count of words that show an empty definition while their
//   entry has one (empty_definitions, to be 0), the words that show a
//   definition without a letter of its language, only another word
//   (letterless_definitions), and those of them whose entry has a real one
//   (with_real_definition, to be 0);
// - long runs of shipped headwords without punctuation, 10,000 to 1,000,000
//   characters: segmentation alone, linear in the length;
// - hard runs: single runs that offer many tilings.
// With BW_IMPORT_DUMP set it writes the words of the whole corpus instead.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <random>

#include "bench/import/ImportBench.h"
#include "bench/segmentation/CedictCorpus.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "document/Document.h"
#include "foundation/Global.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"

namespace {

QString Corpus;   // the first 1 MB, cut at a line end



void BM_ImportEndToEnd(benchmark::State& state)
{
    const qint64 cjk = bench::CountCjk(Corpus);
    for (auto _ : state) {
        // Freeing the words of the last repetition is no part of the import.
        state.PauseTiming();
        TBWDocument& doc = bench::NewImportDocument();
        state.ResumeTiming();
        doc.ImportText(Corpus, wdIgnoreAuto);
        doc.RefreshAllWordFields();
        benchmark::DoNotOptimize(doc.Words.Count());
    }
    state.SetItemsProcessed(state.iterations() * cjk);
    state.counters["cjk_chars"] = double(cjk);
}
BENCHMARK(BM_ImportEndToEnd)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_EmptyDefinitions(benchmark::State& state)
{
    const bool trim = GetOptions()->TrimDefinitions;
    GetOptions()->TrimDefinitions = true;
    int empty = 0;
    int words = 0;
    int letterless = 0;
    int withReal = 0;
    for (auto _ : state) {
        TBWDocument& doc = bench::NewImportDocument();
        doc.ImportText(Corpus, wdIgnoreAuto);
        doc.RefreshAllWordFields();
        words = doc.Words.Count();
        empty = bench::CountEmptyDefinitions(doc);
        letterless = bench::CountLetterlessDefinitions(doc, withReal);
    }
    GetOptions()->TrimDefinitions = trim;
    state.counters["words"] = double(words);
    state.counters["empty_definitions"] = double(empty);
    state.counters["letterless_definitions"] = double(letterless);
    state.counters["with_real_definition"] = double(withReal);
}
BENCHMARK(BM_EmptyDefinitions)->Unit(benchmark::kMillisecond)->Iterations(1);

// The same import a part at a time with a progress report after each, as a
// long paste runs it: the cost of the parts against the import in one piece.
void BM_ImportInParts(benchmark::State& state)
{
    const qint64 cjk = bench::CountCjk(Corpus);
    int reports = 0;
    for (auto _ : state) {
        state.PauseTiming();
        TBWDocument& doc = bench::NewImportDocument();
        state.ResumeTiming();
        doc.ImportText(Corpus, wdIgnoreAuto, [&reports](int) { return ++reports > 0; });
        doc.RefreshAllWordFields();
        benchmark::DoNotOptimize(doc.Words.Count());
    }
    state.SetItemsProcessed(state.iterations() * cjk);
    state.counters["reports"] = double(reports) / double(qMax<qint64>(state.iterations(), 1));
}
BENCHMARK(BM_ImportInParts)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The stages apart, on the same text.
void BM_ImportStages(benchmark::State& state)
{
    const int stage = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TBWDocument& doc = bench::NewImportDocument();
        QString text = Corpus;
        state.ResumeTiming();
        NormalizeImportText(doc, text, wdIgnoreAuto);
        TokenizeText(doc, text, wdIgnoreAuto);
        if (stage >= 1)
            SegmentWords(doc, 0, wdIgnoreAuto);
        if (stage >= 2)
            doc.ImportText(QString(), wdIgnoreAuto);   // the passes over the words
        if (stage >= 3)
            doc.RefreshAllWordFields();
    }
}
BENCHMARK(BM_ImportStages)
    ->ArgName("upto_clean_tokenise_segment_passes_annotate")
    ->DenseRange(0, 3)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Shipped headwords of 1 to 4 characters run together, fixed seed.
QString LongRun(int Length)
{
    TDictionary* dict = GetDictionary();
    std::mt19937 random(22);
    std::uniform_int_distribution<int> pick(1, dict->GetEntryCount());
    QString run;
    run.reserve(Length + 8);
    while (run.size() < Length) {
        const QString word = dict->GetSimplified(pick(random));
        bool chinese = !word.isEmpty() && word.size() <= 4;
        for (QChar ch : word)
            chinese = chinese && IsCjkIdeograph(ch);
        if (chinese)
            run += word;
    }
    run.truncate(Length);
    return run;
}

void BM_LongRun(benchmark::State& state)
{
    const QString run = LongRun(int(state.range(0)));
    for (auto _ : state) {
        TBWDocument& doc = bench::NewImportDocument();
        SegmentText(doc, run, wdIgnoreAuto);
        benchmark::DoNotOptimize(doc.Words.Count());
    }
    state.SetComplexityN(state.range(0));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_LongRun)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oN);

void BM_HardRun(benchmark::State& state)
{
    static const QString runs[] = {QString(20, QChar(0x4E00)), QString(20, QChar(0x54C8)),
                                   QString(20, QChar(0x5929)), QString(20, QChar(0x4EBA)),
                                   QStringLiteral("中华人民共和国中央人民政府国务院总理")};
    const QString& run = runs[state.range(0)];
    for (auto _ : state) {
        state.PauseTiming();
        TBWDocument& doc = bench::NewImportDocument();
        auto* word = new TBWWord(&doc.Words, nullptr);
        word->SetMainText(run);
        doc.Words.Add(word);
        state.ResumeTiming();
        benchmark::DoNotOptimize(SegmentRun(doc, 0, wdIgnoreAuto));
    }
}
BENCHMARK(BM_HardRun)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

// BW_IMPORT_DUMP names a file: the whole corpus is imported in three modes
// and described word by word into it instead of running the benchmarks.
void DumpImports(const QString& Text, const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
        std::exit(1);
    }
    for (TWordDivisionMode mode : {wdIgnoreAuto, wdIgnoreStrict, wdKeepAuto}) {
        TBWDocument& doc = bench::NewImportDocument();
        doc.ImportText(Text, mode);
        doc.RefreshAllWordFields();
        for (const TBWWord* w : doc.Words)
            file.write((bench::DescribeWord(*w) + u'\n').toUtf8());
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    QTemporaryDir user;
    Corpus = bench::CorpusMegabyte();
    if (!bench::LoadShippedData(user.path()))
        return 1;
    std::fprintf(stderr, "%d entries, corpus of %lld characters (%lld CJK)\n", GetDictionary()->GetEntryCount(),
                 qint64(Corpus.size()), bench::CountCjk(Corpus));

    const QString dump = qEnvironmentVariable("BW_IMPORT_DUMP");
    if (!dump.isEmpty()) {
        const QString path =
            bench::PathFromEnvironment("BW_BENCH_CORPUS", bench::BuildFolder() + "/bench-corpus/corpus.txt");
        DumpImports(QString::fromUtf8(bench::ReadRequiredFile(path, "the manual-page corpus")), dump);
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    bench::FreeShippedData();
    return 0;
}
