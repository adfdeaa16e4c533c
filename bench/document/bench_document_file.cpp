// The document file and the undo history at the size of a long book:
// 100,000 words with both readings, one definition language and 2,000
// paragraph overrides, written to lines, read back, and snapshotted.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/document/DocumentBenchMain.h"
#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"

namespace {

constexpr int WordCount = 100000;
// 100,000 / 2,000 = 50, so each paragraph is 50 words long and its last word carries the override.
constexpr int OverrideEvery = WordCount / 2000;

// Fills the current document once and hands it out again while its word count still matches. Only
// the count is checked, so a benchmark that changes words in other ways passes its changes on to
// the next one.
TBWDocument& FilledDocument()
{
    TBWDocument* doc = GetCurrentDocument();
    if (doc->Words.Count() == WordCount)
        return *doc;
    doc->ResetToNew();
    doc->SetChineseMain(1);
    doc->SetRomanization1(rsPinyinDigits);
    doc->SetRomanization2(rsYaleDigits);
    // Emptied first, so that English in slot 0 is the only language. The slots count from 0, while
    // SetDefinition below is given 1.
    doc->DefLanguages = {};
    doc->DefLanguages[0] = QStringLiteral("English");
    for (int i = 0; i < WordCount; ++i) {
        auto* word = new TBWWord(&doc->Words, nullptr);
        // The two cycles of 5,000 and 7 give 35,000 different pairs before they repeat: word 5000
        // has the first character of word 0 again, but U+4E02 as its second.
        word->SetSimplified(QString(QChar(char16_t(0x4E00 + i % 5000))) + QChar(char16_t(0x4E00 + i % 7)));
        word->SetMandarinReading(QStringLiteral("zhong%1 guo%2").arg(i % 5 + 1).arg(i % 4 + 1));
        word->SetCantoneseReading(QStringLiteral("jung%1 gwok%2").arg(i % 6 + 1).arg(i % 3 + 1));
        word->SetDefinition(1, QStringLiteral("meaning %1").arg(i % 3000));
        doc->Words.Add(word);
        // True for i = 49, 99 and so on up to 99,999, so the last word also closes its paragraph.
        if (i % OverrideEvery == OverrideEvery - 1) {
            word->SetEndParagraph(true);
            // A copy, so the shared style 0 stays as it is. For i = 49 the override gets alignment
            // 1 and 15 above.
            TBWParStyle style = doc->ParStyles[0];
            style.Alignment = quint8(i % 3);
            style.SpaceAbove = float(i % 17);
            doc->ParOverrides.append(style);
            // The index of the record just appended, so the append has to come first: word 49 gets
            // 0, word 99 gets 1.
            word->SetParOverride(int(doc->ParOverrides.size()) - 1);
        }
    }
    return *doc;
}

QStringList SavedLines(TBWDocument& doc)
{
    QStringList lines;
    doc.SaveToStrings(lines, true, false, true, true);
    return lines;
}

void BM_SaveToStrings(benchmark::State& state)
{
    TBWDocument& doc = FilledDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(SavedLines(doc));
}
BENCHMARK(BM_SaveToStrings)->Unit(benchmark::kMillisecond);

void BM_LoadFromStrings(benchmark::State& state)
{
    TBWDocument& doc = FilledDocument();
    // Taken before the loop, since the rounds empty the document these lines come from.
    const QStringList lines = SavedLines(doc);
    for (auto _ : state) {
        state.PauseTiming();
        // Emptying 100,000 words is kept out of the time, which then covers the load alone.
        doc.Words.Clear();
        doc.ParOverrides.clear();
        state.ResumeTiming();
        doc.LoadFromStrings(lines, true);
    }
}
BENCHMARK(BM_LoadFromStrings)->Unit(benchmark::kMillisecond);

void BM_AddRestorePoint(benchmark::State& state)
{
    TBWDocument& doc = FilledDocument();
    qsizetype textBytes = 0;
    // The size of the text as UTF-8, with one byte a line for the line break. It is the base of
    // the ratio reported below.
    for (const QString& line : SavedLines(doc))
        textBytes += line.toUtf8().size() + 1;
    for (auto _ : state) {
        state.PauseTiming();
        // Untimed, so that the snapshots of earlier rounds do not pile up.
        doc.ClearRestorePoints(false);
        state.ResumeTiming();
        doc.AddRestorePoint();
    }
    const TRestorePoint* point = doc.RestorePoints.GetItem(0);
    // Below 1 when the packed snapshot is smaller than the plain text.
    state.counters["snapshot/text"] = double(point->PackedSize()) / double(textBytes);
}
BENCHMARK(BM_AddRestorePoint)->Unit(benchmark::kMillisecond);

void BM_GotoRestorePoint(benchmark::State& state)
{
    TBWDocument& doc = FilledDocument();
    doc.ClearRestorePoints(false);
    doc.AddRestorePoint();
    // Goes to the point that is already current, so every round restores the same snapshot.
    for (auto _ : state)
        doc.GotoRestorePoint(doc.RestorePoints.CurrentIndex());
}
BENCHMARK(BM_GotoRestorePoint)->Unit(benchmark::kMillisecond);

void BM_SaveToFile(benchmark::State& state)
{
    TBWDocument& doc = FilledDocument();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.bwdoc"));
    for (auto _ : state)
        doc.SaveToFile(path, false, false, true, true, true);
}
BENCHMARK(BM_SaveToFile)->Unit(benchmark::kMillisecond);

void BM_LoadFromFile(benchmark::State& state)
{
    TBWDocument& doc = FilledDocument();
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bench.bwdoc"));
    // The file is written once, untimed; every round reads this same file.
    doc.SaveToFile(path, false, false, true, true, true);
    for (auto _ : state) {
        state.PauseTiming();
        doc.Words.Clear();
        doc.ParOverrides.clear();
        state.ResumeTiming();
        doc.LoadFromFile(path, true);
    }
}
BENCHMARK(BM_LoadFromFile)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // No clean-up function is passed, as the benchmarks work on the program's current document and
    // keep none of their own.
    return RunDocumentBenchmarks(argc, argv);
}
