// The HTML chapter import and the internal clipboard, with the shipped
// dictionary (build/share/Brushwell, made by tools/make-data.sh):
// - ImportHtml with AutoFormat over every chapter of Debian Reference in
//   simplified Chinese (Debian package debian-reference-zh-cn, about 2 MB
//   of XHTML), in CJK characters of the imported words per second;
// - the same text through the plain-text import, for comparison;
// - the chunk reader alone (tokenising and decoding), in bytes per second;
// - CopyWords and then PasteBefore of 100,000 words;
// - a paste that imports 1 MB of plain text (the manual-page corpus of
//   tools/make-bench-corpus.sh), beside ImportText of the same text.
// With BW_IMPORT_DUMP set it writes the words of every chapter instead.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>

#include "bench/BenchDocument.h"
#include "bench/import/ImportBench.h"
#include "bench/segmentation/CedictCorpus.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "document/Document.h"
#include "document/import/TextImport.h"
#include "foundation/Global.h"
#include "foundation/romanization/RomanizationSchemes.h"
#include "foundation/settings/Options.h"
#include "foundation/text/CharClasses.h"
#include "platform/desktop/Clipboard.h"

namespace {

QStringList Chapters;    // the XHTML of every chapter
qint64 ChapterBytes = 0;
QString PlainText;       // the first 1 MB of the corpus, cut at a line end

TMemoryClipboard HeldClipboard;


qint64 CountWordCjk(const TBWDocument& Doc)
{
    qint64 count = 0;
    for (const TBWWord* w : Doc.Words)
        count += bench::CountCjk(w->GetMainText()) + bench::CountCjk(w->Data.LeadingText) + bench::CountCjk(w->Data.TrailingText);
    return count;
}


// A new import document, made with the timing paused: freeing the words
// of the previous repetition is no part of what is measured. Each
// repetition starts with nothing read by an earlier one: the chapters of
// one repetition share what they read, as the chapters of a book do, but
// none finds the runs of the same text chosen before.
TBWDocument& NewTimedDocument(benchmark::State& State)
{
    State.PauseTiming();
    TSegmentationSession::ReleaseKept();
    TBWDocument& doc = bench::NewImportDocument();
    State.ResumeTiming();
    return doc;
}

void BM_ImportHtmlChapters(benchmark::State& state)
{
    qint64 cjk = 0;
    for (auto _ : state) {
        TBWDocument& doc = NewTimedDocument(state);
        QStringList unknown;
        for (const QString& chapter : Chapters)
            doc.ImportHtml(chapter, wdAutomatic, true, 0, 100, nullptr, false, unknown);
        state.PauseTiming();
        cjk = CountWordCjk(doc);
        state.counters["words"] = doc.Words.Count();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * cjk);
    state.counters["cjk_chars"] = double(cjk);
}
BENCHMARK(BM_ImportHtmlChapters)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

// The same chapters' text, as the chunk reader gives it (a line break after
// each block), through the plain-text import: what the segmentation alone
// costs, for comparison with the HTML import above.
void BM_ImportChapterTextAsPlainText(benchmark::State& state)
{
    QString text;
    QString chunk, tag;
    for (const QString& chapter : Chapters) {
        THtmlChunkReader reader(chapter, false);
        while (reader.NextHtmlChunk(chunk, tag))
            text += tag.startsWith(u'/') ? chunk + u'\n' : chunk;
    }
    qint64 cjk = 0;
    for (auto _ : state) {
        TBWDocument& doc = NewTimedDocument(state);
        doc.ImportText(text, wdIgnoreStrict);
        state.PauseTiming();
        cjk = CountWordCjk(doc);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * cjk);
    state.counters["cjk_chars"] = double(cjk);
}
BENCHMARK(BM_ImportChapterTextAsPlainText)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

void BM_HtmlChunkReader(benchmark::State& state)
{
    for (auto _ : state) {
        qint64 steps = 0;
        QString chunk, tag;
        for (const QString& chapter : Chapters) {
            THtmlChunkReader reader(chapter, true);
            while (reader.NextHtmlChunk(chunk, tag))
                ++steps;
        }
        benchmark::DoNotOptimize(steps);
    }
    state.SetBytesProcessed(state.iterations() * ChapterBytes);
}
BENCHMARK(BM_HtmlChunkReader)->Unit(benchmark::kMillisecond);

void BM_CopyThenPasteBefore(benchmark::State& state)
{
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        TBWDocument& doc = bench::NewImportDocument();
        BenchDocument::TSequence sequence;
        for (int i = 0; i < count; ++i)
            BenchDocument::AddBenchWord(doc, sequence);
        doc.SelFirstWord = doc.SelLastWord = 0;
        state.ResumeTiming();
        doc.CopyWords(0, count - 1);
        doc.PasteBefore(poInternal, false);
        benchmark::DoNotOptimize(doc.Words.Count());
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CopyThenPasteBefore)->Arg(100000)->Unit(benchmark::kMillisecond);

// The paste of new text next to the plain import it is built on.
void BM_PlainText(benchmark::State& state)
{
    const bool paste = state.range(0) == 1;
    const qint64 cjk = bench::CountCjk(PlainText);
    for (auto _ : state) {
        TBWDocument& doc = NewTimedDocument(state);
        if (paste) {
            LastCopiedText.clear();
            HeldClipboard.Held = PlainText;
            doc.PasteFromClipboard(0, poPlainUnsegmented, false);
        } else {
            doc.ImportText(PlainText, wdIgnoreAuto);
            doc.RefreshAllWordFields();
        }
        benchmark::DoNotOptimize(doc.Words.Count());
    }
    state.SetItemsProcessed(state.iterations() * cjk);
}
BENCHMARK(BM_PlainText)
    ->ArgName("import0_paste1")
    ->DenseRange(0, 1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3);

// BW_IMPORT_DUMP names a file: every chapter is imported with and without
// AutoFormat and alt texts and described word by word into it, with the
// paragraph style and the unknown tags, instead of running the benchmarks.
void DumpImports(const QString& Path)
{
    QFile file(Path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(Path));
        std::exit(1);
    }
    for (const bool withFormats : {true, false}) {
        TBWDocument& doc = bench::NewImportDocument();
        QStringList unknown;
        for (const QString& chapter : Chapters)
            doc.ImportHtml(chapter, wdAutomatic, withFormats, 0, 100, nullptr, withFormats, unknown);
        for (const TBWWord* w : doc.Words)
            file.write((bench::DescribeWord(*w) + u'|' + QString::number(w->GetParStyleIndex()) + u'\n').toUtf8());
        file.write((unknown.join(u' ') + u'\n').toUtf8());
    }
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    QTemporaryDir user;
    SetClipboardBackend(&HeldClipboard);
    for (const QString& path : bench::PackageHtmlFiles(QStringLiteral("debian-reference-zh-cn"))) {
        const QByteArray bytes = bench::ReadRequiredFile(path, "Debian Reference (package debian-reference-zh-cn)");
        ChapterBytes += bytes.size();
        Chapters.append(QString::fromUtf8(bytes));
    }
    if (Chapters.isEmpty()) {
        std::fprintf(stderr, "Debian Reference is missing: install the Debian package debian-reference-zh-cn\n");
        return 1;
    }
    PlainText = bench::CorpusMegabyte();
    if (!bench::LoadShippedData(user.path()))
        return 1;
    std::fprintf(stderr, "%d entries; %lld chapters, %lld bytes; plain text of %lld characters\n",
                 GetDictionary()->GetEntryCount(), qint64(Chapters.size()), ChapterBytes, qint64(PlainText.size()));

    const QString dump = qEnvironmentVariable("BW_IMPORT_DUMP");
    if (!dump.isEmpty()) {
        DumpImports(dump);
    } else {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
    }
    SetClipboardBackend(nullptr);
    bench::FreeShippedData();
    return 0;
}
