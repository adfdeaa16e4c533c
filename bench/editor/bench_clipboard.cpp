// Copy and paste in the document editor on the benchmark document (about
// 60,000 words): "Copy Words" of 1,000 selected words, then "Paste after
// selection" behind another word from the internal clipboard, each command
// whole as the window runs it (the paste with its RefreshViews and its
// undo snapshot). The clipboard is one in memory, never the desktop's.
// Counters: ms per copy and per paste, the paste taken apart into the
// document model's paste, the refresh and the snapshot, and the refresh's
// layout taken apart.
#include <benchmark/benchmark.h>
#include <chrono>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "editor/DocViewForm.h"
#include "platform/desktop/Clipboard.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int CopiedWords = 1000;
constexpr int CopyFrom = 20000;
constexpr int PasteAfter = 40000;

double MillisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

TMemoryClipboard& BenchClipboard()
{
    static TMemoryClipboard clipboard;
    SetClipboardBackend(&clipboard);
    return clipboard;
}

// The editor on the benchmark document, with a fresh undo history.
TfrmDocViewer& EditorOnBenchDocument()
{
    BenchClipboard();
    TfrmDocViewer& editor = *GetDocEditor();
    TBWDocument* doc = GetCurrentDocument();
    if (doc->Words.Count() < BenchDocument::TargetWords) {
        BenchDocument::FillBenchDocument(*doc);
        editor.RefreshViews(-1, false, false);
    }
    doc->ClearRestorePoints(false);
    doc->AddRestorePoint();
    return editor;
}

void Select(TBWDocument& Doc, int First, int Last, quint8 Mode)
{
    Doc.SelectWord(First, false);
    Doc.SelectWord(Last, true);
    Doc.CaretMode = Mode;
}

// Takes the pasted words out again (not timed), so that every round
// works on the same document and history.
void RemovePasted(TBWDocument& Doc)
{
    qDeleteAll(Doc.Words.ExtractWords(PasteAfter + 1, PasteAfter + CopiedWords));
    Doc.SetLayoutDirty(true);
    Doc.ClearRestorePoints(false);
    Doc.AddRestorePoint();
}

void BM_CopyWordsThenPasteAfter(benchmark::State& state)
{
    TfrmDocViewer& editor = EditorOnBenchDocument();
    TBWDocument& doc = *GetCurrentDocument();
    double copy = 0, paste = 0;
    for (auto _ : state) {
        Select(doc, CopyFrom, CopyFrom + CopiedWords - 1, 0);
        auto start = Clock::now();
        editor.actCopyChinese();
        copy += MillisecondsSince(start);
        Select(doc, PasteAfter, PasteAfter, 2);
        start = Clock::now();
        editor.actPasteAutoExecute();
        paste += MillisecondsSince(start);
        state.PauseTiming();
        if (GetClipboardDocument()->Words.Count() != CopiedWords || doc.GetSelWordCount() != CopiedWords)
            state.SkipWithError("the paste did not take the internal words");
        RemovePasted(doc);
        state.ResumeTiming();
    }
    const double n = double(qMax<qint64>(state.iterations(), 1));
    state.counters["copy_ms"] = copy / n;
    state.counters["paste_ms"] = paste / n;
    state.counters["copy_paste_ms"] = (copy + paste) / n;
    state.counters["words"] = double(doc.Words.Count());
}
BENCHMARK(BM_CopyWordsThenPasteAfter)->Unit(benchmark::kMillisecond)->Iterations(20);

// The paste's parts, each timed on its own.
void BM_PasteAfterSteps(benchmark::State& state)
{
    TfrmDocViewer& editor = EditorOnBenchDocument();
    TBWDocument& doc = *GetCurrentDocument();
    Select(doc, CopyFrom, CopyFrom + CopiedWords - 1, 0);
    editor.actCopyChinese();
    double model = 0, refresh = 0, snapshot = 0;
    for (auto _ : state) {
        Select(doc, PasteAfter, PasteAfter, 2);
        auto start = Clock::now();
        doc.PasteAfter(0, false);
        model += MillisecondsSince(start);
        start = Clock::now();
        editor.RefreshViews(-1, false, false);
        refresh += MillisecondsSince(start);
        start = Clock::now();
        doc.AddRestorePoint();
        snapshot += MillisecondsSince(start);
        state.PauseTiming();
        RemovePasted(doc);
        state.ResumeTiming();
    }
    const double n = double(qMax<qint64>(state.iterations(), 1));
    state.counters["paste_model_ms"] = model / n;
    state.counters["refresh_ms"] = refresh / n;
    state.counters["snapshot_ms"] = snapshot / n;
}
BENCHMARK(BM_PasteAfterSteps)->Unit(benchmark::kMillisecond)->Iterations(20);

// What the refresh's layout costs after the paste: every word measured
// again (as before a change of the document's own settings) against only
// the words the paste changed (the page view's refresh), and the
// pagination after it.
void BM_LayoutAfterPaste(benchmark::State& state)
{
    TfrmDocViewer& editor = EditorOnBenchDocument();
    TBWDocument& doc = *GetCurrentDocument();
    Select(doc, CopyFrom, CopyFrom + CopiedWords - 1, 0);
    editor.actCopyChinese();
    double all = 0, changed = 0, paginate = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Select(doc, PasteAfter, PasteAfter, 2);
        doc.PasteAfter(0, false);
        state.ResumeTiming();
        auto start = Clock::now();
        doc.LayoutDocument(false, -1, msLayout, nullptr, 1.0f, true, false);
        changed += MillisecondsSince(start);
        start = Clock::now();
        doc.LayoutDocument(true, -1, msLayout, nullptr, 1.0f, true, false);
        all += MillisecondsSince(start);
        start = Clock::now();
        doc.Paginate(-1, false, msLayout);
        paginate += MillisecondsSince(start);
        state.PauseTiming();
        RemovePasted(doc);
        state.ResumeTiming();
    }
    const double n = double(qMax<qint64>(state.iterations(), 1));
    state.counters["measure_all_ms"] = all / n;
    state.counters["measure_changed_ms"] = changed / n;
    state.counters["paginate_ms"] = paginate / n;
}
BENCHMARK(BM_LayoutAfterPaste)->Unit(benchmark::kMillisecond)->Iterations(10);

void FreeEditorAndClipboard()
{
    FreeDocEditor();
    SetClipboardBackend(nullptr);
}

}  // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeEditorAndClipboard);
}
