// The document model at the size of a long book: handing out the document,
// filling it with words, reading their texts and readings back, counting
// word frequencies and clearing the entry numbers.
#include <benchmark/benchmark.h>

#include "bench/document/DocumentBenchMain.h"
#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"

namespace {

constexpr int WordCount = 100000;

// The texts of the words, made once: the benchmarks time the document,
// not the making of sample texts.
struct TSampleTexts {
    QString Chinese, Mandarin, Cantonese, Definition;
};

// The list is made on the first call and kept until the program ends. Callers get a reference to
// it, so asking again costs no copy.
const QList<TSampleTexts>& SampleTexts()
{
    static const QList<TSampleTexts> texts = [] {
        QList<TSampleTexts> list(WordCount);
        for (int i = 0; i < WordCount; ++i) {
            // There are 35,000 different pairs, so over 100,000 words each text comes up two or
            // three times and the frequency count meets real repeats.
            list[i].Chinese = QString(QChar(char16_t(0x4E00 + i % 5000))) + QChar(char16_t(0x4E00 + i % 7));
            // The tones run through 1 to 5 and 1 to 4, which gives 20 different readings.
            list[i].Mandarin = QStringLiteral("zhong%1 guo%2").arg(i % 5 + 1).arg(i % 4 + 1);
            list[i].Cantonese = QStringLiteral("jung%1 gwok%2").arg(i % 6 + 1).arg(i % 3 + 1);
            list[i].Definition = QStringLiteral("meaning %1").arg(i % 3000);
        }
        return list;
    }();
    return texts;
}

// Appends one word for each sample and does not empty the document first; that is up to the
// caller. Both scripts get the same text.
void AddSyntheticWords(TBWDocument& doc)
{
    for (const TSampleTexts& t : SampleTexts()) {
        auto* word = new TBWWord(&doc.Words, nullptr);
        word->SetSimplified(t.Chinese);
        word->SetTraditional(t.Chinese);
        word->SetMandarinReading(t.Mandarin);
        word->SetCantoneseReading(t.Cantonese);
        word->SetDefinition(1, t.Definition);
        doc.Words.Add(word);
    }
}

// The current document set up with both scripts and both readings.
TBWDocument& FilledDocument()
{
    TBWDocument* doc = GetCurrentDocument();
    if (doc->Words.Count() != WordCount) {
        doc->ResetToNew();
        doc->SetChineseMain(1);
        doc->SetChineseSub(2);
        doc->SetRomanization1(rsPinyinMarks);
        doc->SetRomanization2(rsYaleDigits);
        AddSyntheticWords(*doc);
    }
    return *doc;
}

void BM_GetCurrentDocument(benchmark::State& state)
{
    // Any cost of the first call falls here, before the timing starts.
    GetCurrentDocument();
    for (auto _ : state)
        benchmark::DoNotOptimize(GetCurrentDocument());
}
BENCHMARK(BM_GetCurrentDocument);

void BM_AddWords(benchmark::State& state)
{
    TBWDocument* doc = GetCurrentDocument();
    // Called only to have the samples made now. Otherwise the first timed round would also pay for
    // building 100,000 of them.
    SampleTexts();
    for (auto _ : state) {
        state.PauseTiming();
        // Without the reset each round would add its words to those of the round before, and the
        // document would grow by 100,000 every time.
        doc->ResetToNew();
        state.ResumeTiming();
        AddSyntheticWords(*doc);
    }
    // Makes the report show words per second: three rounds count as 300,000 items.
    state.SetItemsProcessed(state.iterations() * WordCount);
}
BENCHMARK(BM_AddWords)->Unit(benchmark::kMillisecond);

void BM_ReadTexts(benchmark::State& state)
{
    TBWDocument& doc = FilledDocument();
    for (auto _ : state) {
        qsizetype total = 0;
        for (const TBWWord* word : doc.Words)
            total += word->GetMainText().size() + word->GetSubText().size() + word->GetRom1Text().size();
        // The sum has no other use; handing it over keeps the compiler from dropping the reads
        // that produce it.
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_ReadTexts)->Unit(benchmark::kMillisecond);

// The same walk as BM_ReadTexts, but each word is asked only for the display form of its first
// reading, so that cost stands on its own.
void BM_Rom1DisplayToneMarks(benchmark::State& state)
{
    TBWDocument& doc = FilledDocument();
    for (auto _ : state) {
        qsizetype total = 0;
        for (const TBWWord* word : doc.Words)
            total += word->GetRom1Display().size();
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(BM_Rom1DisplayToneMarks)->Unit(benchmark::kMillisecond);

// Nothing changes the words between rounds, so every round counts the same texts.
void BM_CountWordFrequencies(benchmark::State& state)
{
    TBWDocument& doc = FilledDocument();
    for (auto _ : state)
        doc.CountWordFrequencies();
}
BENCHMARK(BM_CountWordFrequencies)->Unit(benchmark::kMillisecond);

// No round fills entry numbers in again, so the later rounds time the pass over words that were
// already cleared.
void BM_ClearWordEntryIDs(benchmark::State& state)
{
    TBWDocument& doc = FilledDocument();
    for (auto _ : state)
        doc.ClearWordEntryIDs();
}
BENCHMARK(BM_ClearWordEntryIDs)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // The words belong to the current document, so there is nothing of this program's own to free
    // first.
    return RunDocumentBenchmarks(argc, argv);
}
