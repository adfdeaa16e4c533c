// The editor's caret commands on the benchmark document (about 60,000
// words, laid out in print view once): Go right, Go down, Word right,
// Extend right and Extend down, each with its RefreshViews, as the keys
// run them. The counter relayouts counts the commands after which the
// lines or rows were built again (it must stay 0). Then the line of a
// word, GetLineOfWord's index against the walk over every line and row
// it replaced. Counters: µs per command, ns per lookup.
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "editor/DocViewForm.h"
#include "tests/document/layout/LineOfWordWalk.h"

namespace {

// The editor on the benchmark document, laid out for the print view.
TfrmDocViewer& LaidOutEditor()
{
    static TfrmDocViewer* editor = nullptr;
    if (!editor) {
        editor = GetDocEditor();
        TBWDocument* doc = GetCurrentDocument();
        BenchDocument::FillBenchDocument(*doc);
        doc->LayoutDocument(true, -1, 1, nullptr, 1.0f, true, false);
        doc->Paginate(-1, false, 1);
        editor->RefreshViews(-1, false, false);
    }
    return *editor;
}

// Runs one command per iteration from the document's middle; the
// selection goes back there, untimed, before it reaches the end.
void RunCommand(benchmark::State& state, void (TfrmDocViewer::*Command)())
{
    TfrmDocViewer& editor = LaidOutEditor();
    TBWDocument* doc = GetCurrentDocument();
    const int middle = doc->Words.Count() / 2;
    auto restart = [&] {
        doc->SelFirstWord = doc->SelLastWord = middle;
        doc->CaretMode = 0;
        editor.ExtendAtEnd = true;
    };
    restart();
    const void* lines = doc->Lines.constData();
    const void* rows = doc->Rows.constData();
    int relayouts = 0;
    for (auto _ : state) {
        (editor.*Command)();
        if (doc->Lines.constData() != lines || doc->Rows.constData() != rows || doc->LayoutDirty) {
            ++relayouts;
            lines = doc->Lines.constData();
            rows = doc->Rows.constData();
        }
        if (doc->GetSelLastWord() > doc->Words.Count() - 500) {
            state.PauseTiming();
            restart();
            state.ResumeTiming();
        }
    }
    state.counters["relayouts"] = relayouts;
    state.counters["lines"] = double(doc->Lines.size());
}

void BM_GoRight(benchmark::State& state)
{
    RunCommand(state, &TfrmDocViewer::actPrevGoRightExecute);
}
BENCHMARK(BM_GoRight)->Unit(benchmark::kMicrosecond);

void BM_GoDown(benchmark::State& state)
{
    RunCommand(state, &TfrmDocViewer::actPrevGoDownExecute);
}
BENCHMARK(BM_GoDown)->Unit(benchmark::kMicrosecond);

void BM_WordRight(benchmark::State& state)
{
    RunCommand(state, &TfrmDocViewer::actPrevWordRightExecute);
}
BENCHMARK(BM_WordRight)->Unit(benchmark::kMicrosecond);

void BM_ExtendRight(benchmark::State& state)
{
    RunCommand(state, &TfrmDocViewer::actPrevExtendRightExecute);
}
BENCHMARK(BM_ExtendRight)->Unit(benchmark::kMicrosecond);

void BM_ExtendDown(benchmark::State& state)
{
    RunCommand(state, &TfrmDocViewer::actPrevExtendDownExecute);
}
BENCHMARK(BM_ExtendDown)->Unit(benchmark::kMicrosecond);

// The refresh alone, for what the commands add to it.
void BM_RefreshViews(benchmark::State& state)
{
    TfrmDocViewer& editor = LaidOutEditor();
    for (auto _ : state)
        editor.RefreshViews(GetCurrentDocument()->GetSelFirstWord(), true, false);
}
BENCHMARK(BM_RefreshViews)->Unit(benchmark::kMicrosecond);

// Words spread over the document, the same on every run.
template <typename Lookup>
void RunLookups(benchmark::State& state, Lookup lookup)
{
    LaidOutEditor();
    const TBWDocument& doc = *GetCurrentDocument();
    const bool asLine = state.range(0) != 0;
    BenchDocument::TSequence seq;
    int sum = 0;
    for (auto _ : state)
        sum += lookup(doc, seq.Next(doc.Words.Count()), asLine);
    benchmark::DoNotOptimize(sum);
    state.SetLabel(asLine ? "line" : "row");
}

void BM_LineOfWordWalk(benchmark::State& state)
{
    RunLookups(state, WalkLineOfWord);
}
BENCHMARK(BM_LineOfWordWalk)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond);

void BM_LineOfWordIndex(benchmark::State& state)
{
    RunLookups(state, [](const TBWDocument& doc, int word, bool asLine) { return doc.GetLineOfWord(word, asLine); });
}
BENCHMARK(BM_LineOfWordIndex)->Arg(1)->Arg(0)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeDocEditor);
}
