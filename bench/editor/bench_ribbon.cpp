// The ribbon's state and formatting commands on the benchmark document
// (about 60,000 words), in the shown editor offscreen at fit page width:
// UpdateRibbon on each page with every word selected, and with one word
// (a caret move); Bold on a 1,000-word selection with its refresh and
// snapshot; "2-line" and a paper-size change, each of which lays the whole
// document out again and paginates it. Counters in ms.
#include <QAction>
#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "editor/DocViewForm.h"
#include "editor/window/EditorServices.h"
#include "platform/widgets/RibbonBar.h"

namespace {

TBWDocument& Doc()
{
    return *GetCurrentDocument();
}

// The editor shown on the benchmark document, laid out and paginated.
TfrmDocViewer& ShownEditor()
{
    static bool filled = false;
    TfrmDocViewer& editor = *GetDocEditor();
    if (!filled) {
        InstallDocEditorServices();
        BenchDocument::FillBenchDocument(Doc());
        editor.resize(1600, 1000);
        editor.show();
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
        Doc().ClearRestorePoints(false);
        editor.RefreshViews(-1, false, false);
        filled = true;
    }
    return editor;
}

void UpdateRibbonOnPage(benchmark::State& State, int Page, bool AllWords)
{
    TfrmDocViewer& editor = ShownEditor();
    if (AllWords)
        Doc().SelectAll();
    else
        Doc().SelectWord(BenchDocument::TargetWords / 2, false);
    editor.tbcMain->SetCurrentPage(Page);
    for (auto _ : State)
        editor.UpdateRibbon();
    State.counters["words"] = Doc().GetSelWordCount();
}

void BM_UpdateRibbonAllWords(benchmark::State& State)
{
    UpdateRibbonOnPage(State, int(State.range(0)), true);
}
BENCHMARK(BM_UpdateRibbonAllWords)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void BM_UpdateRibbonOneWord(benchmark::State& State)
{
    UpdateRibbonOnPage(State, int(State.range(0)), false);
}
BENCHMARK(BM_UpdateRibbonOneWord)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

// Bold on and off in turn over 1,000 words, each with RefreshViews and the
// snapshot.
void BM_Bold1000Words(benchmark::State& State)
{
    TfrmDocViewer& editor = ShownEditor();
    const int first = BenchDocument::TargetWords / 3;
    Doc().SetSelFirstWord(first);
    Doc().SetSelLastWord(first + 999);
    editor.tbcMain->SetCurrentPage(0);
    editor.UpdateRibbon();
    for (auto _ : State) {
        editor.actBold->trigger();
        State.PauseTiming();
        // The history kept short: its memory is not what is measured.
        Doc().ClearRestorePoints(true);
        State.ResumeTiming();
    }
}
BENCHMARK(BM_Bold1000Words)->Unit(benchmark::kMillisecond)->Iterations(10);

// "2-line" and "3-line" in turn: the output lines change, every word is
// measured again and the document paginated.
void BM_LineButtons(benchmark::State& State)
{
    TfrmDocViewer& editor = ShownEditor();
    editor.tbcMain->SetCurrentPage(2);
    bool two = true;
    for (auto _ : State) {
        (two ? editor.act2Line : editor.act3Line)->trigger();
        two = !two;
        State.PauseTiming();
        Doc().ClearRestorePoints(true);
        State.ResumeTiming();
    }
}
BENCHMARK(BM_LineButtons)->Unit(benchmark::kMillisecond)->Iterations(6);

// A4 and Letter in turn.
void BM_PaperSize(benchmark::State& State)
{
    TfrmDocViewer& editor = ShownEditor();
    editor.tbcMain->SetCurrentPage(1);
    bool a4 = true;
    for (auto _ : State) {
        editor.findChild<QAction*>(a4 ? QStringLiteral("pmiPaperSize3") : QStringLiteral("pmiPaperSize1"))
            ->trigger();
        a4 = !a4;
        State.PauseTiming();
        Doc().ClearRestorePoints(true);
        State.ResumeTiming();
    }
}
BENCHMARK(BM_PaperSize)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeDocEditor);
}
