// The document editor window on the benchmark document (about 60,000
// words, saved once as a .bwdoc): opening it (OpenDocumentFile, from the
// call to the first undo snapshot), the same open taken apart into its
// steps, and a RefreshViews with nothing changed. Counters: ms per open
// and per step, µs per refresh.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "document/file/DocFileCheck.h"
#include "editor/DocViewForm.h"

namespace {

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The benchmark document as a file, written once.
const QString& BenchFile()
{
    static QTemporaryDir dir;
    static QString path;
    if (path.isEmpty()) {
        path = dir.filePath(QStringLiteral("bench.bwdoc"));
        TBWDocument doc;
        BenchDocument::FillBenchDocument(doc);
        doc.SaveToFile(path, false, false, true, true, true);
    }
    return path;
}

// The editor with the benchmark document open.
TfrmDocViewer& OpenEditor()
{
    TfrmDocViewer& editor = *GetDocEditor();
    if (GetCurrentDocument()->FileName != BenchFile())
        editor.OpenDocumentFile(BenchFile());
    return editor;
}

void BM_OpenDocumentFile(benchmark::State& state)
{
    TfrmDocViewer& editor = *GetDocEditor();
    const QString& file = BenchFile();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        editor.OpenDocumentFile(file);
        total += MillisecondsSince(start);
    }
    state.counters["open_ms"] = total / double(qMax<qint64>(state.iterations(), 1));
    state.counters["words"] = double(GetCurrentDocument()->Words.Count());
}
BENCHMARK(BM_OpenDocumentFile)->Unit(benchmark::kMillisecond)->Iterations(5);

// The steps the open runs, each timed on its own: the file checked whole
// before the document is touched, the reset, the load (which checks the
// file again), the layout, the first refresh, the fresh undo history.
void BM_OpenDocumentSteps(benchmark::State& state)
{
    TfrmDocViewer& editor = OpenEditor();
    TBWDocument* doc = GetCurrentDocument();
    const QString& file = BenchFile();
    double check = 0, reset = 0, load = 0, layout = 0, refresh = 0, snapshot = 0;
    for (auto _ : state) {
        QStringList lines;
        QString error;
        auto start = Clock::now();
        ReadDocumentFile(file, true, lines, error);
        check += MillisecondsSince(start);
        lines.clear();
        start = Clock::now();
        doc->ResetToNew();
        reset += MillisecondsSince(start);
        start = Clock::now();
        doc->LoadFromFile(file, true);
        load += MillisecondsSince(start);
        start = Clock::now();
        doc->LayoutDocument(true, -1, 1, nullptr, 1.0f, true, false);
        layout += MillisecondsSince(start);
        start = Clock::now();
        editor.RefreshViews(-1, false, false);
        refresh += MillisecondsSince(start);
        start = Clock::now();
        doc->ClearRestorePoints(false);
        doc->AddRestorePoint();
        snapshot += MillisecondsSince(start);
    }
    const double n = double(qMax<qint64>(state.iterations(), 1));
    state.counters["check_ms"] = check / n;
    state.counters["reset_ms"] = reset / n;
    state.counters["load_ms"] = load / n;
    state.counters["layout_ms"] = layout / n;
    state.counters["refresh_ms"] = refresh / n;
    state.counters["snapshot_ms"] = snapshot / n;
}
BENCHMARK(BM_OpenDocumentSteps)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_RefreshViewsUnchanged(benchmark::State& state)
{
    TfrmDocViewer& editor = OpenEditor();
    for (auto _ : state)
        editor.RefreshViews(-1, false, false);
    state.counters["words"] = double(GetCurrentDocument()->Words.Count());
}
BENCHMARK(BM_RefreshViewsUnchanged)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeDocEditor);
}
