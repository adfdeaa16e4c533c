// The editor's word grid on the benchmark document (about 60,000 words;
// Pinyin with tone marks, English in slot 1), the window shown offscreen
// with the grid's viewport at 1600 x 400: RefreshDocGrid after a caret
// move and after a one-word edit; the rows rebuilt after the word count
// changed; sorting by the main script (locale collation), by text length
// and by frequency; the filters "?*" on the Pinyin and "!?*" on the
// English column; "List Words By Frequency" from its menu item to the
// refreshed views, after an edit (the frequencies counted afresh);
// painting the visible rows and one page of scrolling.
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QTableView>
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "editor/DocViewForm.h"
#include "editor/grid/DocGridProxy.h"

namespace {

const QSize GridViewport(1600, 400);

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The editor shown with the benchmark document laid out and the grid
// filled, its viewport at GridViewport; every sort and filter cleared.
TfrmDocViewer& GridEditor()
{
    static bool filled = false;
    TfrmDocViewer& editor = *GetDocEditor();
    TBWDocument& doc = *GetCurrentDocument();
    if (!filled) {
        BenchDocument::FillBenchDocument(doc);
        doc.LayoutDocument(true, -1, 1, nullptr, 1.0f, true, false);
        doc.Paginate(-1, false, 1);
        doc.SelectWord(BenchDocument::TargetWords / 2, false);
        doc.SetCaretMode(0);
        editor.show();
        editor.RefreshViews(-1, false, false);
        filled = true;
    }
    QWidget& viewport = *editor.grdDoc->viewport();
    for (int i = 0; i < 4 && viewport.size() != GridViewport; ++i) {
        const QSize missing = GridViewport - viewport.size();
        editor.resize(editor.width() + missing.width(), editor.height() + missing.height());
        editor.SetDocGridHeight(editor.DocGridPanelHeight() + missing.height());
        Settle();
    }
    editor.ClearGridSortsAndFilters();
    Settle();
    return editor;
}

void ReportViewport(benchmark::State& State, TfrmDocViewer& Editor)
{
    State.counters["viewport_w"] = Editor.grdDoc->viewport()->width();
    State.counters["viewport_h"] = Editor.grdDoc->viewport()->height();
    State.counters["rows"] = Editor.grdDocOrder->DisplayedRowCount();
}

void BM_RefreshAfterCaretMove(benchmark::State& State)
{
    TfrmDocViewer& editor = GridEditor();
    TBWDocument& doc = *GetCurrentDocument();
    int word = doc.Words.Count() / 2;
    for (auto _ : State) {
        doc.SelectWord(++word, false);
        editor.RefreshDocGrid(false);
    }
    ReportViewport(State, editor);
}
BENCHMARK(BM_RefreshAfterCaretMove)->Unit(benchmark::kMicrosecond);

void BM_RefreshAfterOneWordEdit(benchmark::State& State)
{
    TfrmDocViewer& editor = GridEditor();
    TBWWord* word = GetCurrentDocument()->Words[1000];
    int edit = 0;
    for (auto _ : State) {
        word->SetDefinition(1, QStringLiteral("meaning %1").arg(++edit));
        editor.RefreshDocGrid(false);
    }
}
BENCHMARK(BM_RefreshAfterOneWordEdit)->Unit(benchmark::kMicrosecond);

void BM_RowsRebuiltAfterTheCountChanged(benchmark::State& State)
{
    TfrmDocViewer& editor = GridEditor();
    TBWDocument& doc = *GetCurrentDocument();
    for (auto _ : State) {
        State.PauseTiming();
        if (doc.Words.Count() > BenchDocument::TargetWords + 100)
            doc.Words.Delete(doc.Words.Count() - 1);
        else
            doc.Words.Add(new TBWWord(&doc.Words, doc.Words[0]));
        State.ResumeTiming();
        editor.RefreshDocGrid(false);
    }
    ReportViewport(State, editor);
}
BENCHMARK(BM_RowsRebuiltAfterTheCountChanged)->Unit(benchmark::kMillisecond);

// Sorting by Column in Style, ascending and descending in turn.
void RunSorts(benchmark::State& State, quint8 Style, bool ByExtra)
{
    TfrmDocViewer& editor = GridEditor();
    editor.SetGridSortStyle(Style);
    editor.RefreshDocGrid(false);
    bool ascending = false;
    for (auto _ : State) {
        editor.SortGridByColumn(ByExtra ? editor.GridColExtra : editor.GridColMain, ascending);
        ascending = !ascending;
    }
    ReportViewport(State, editor);
    editor.ClearGridSortsAndFilters();
}

void BM_SortByMainScript(benchmark::State& State)
{
    RunSorts(State, gssNormal, false);
}
BENCHMARK(BM_SortByMainScript)->Unit(benchmark::kMillisecond);

void BM_SortByTextLength(benchmark::State& State)
{
    RunSorts(State, gssTextLength, false);
}
BENCHMARK(BM_SortByTextLength)->Unit(benchmark::kMillisecond);

void BM_SortByFrequency(benchmark::State& State)
{
    RunSorts(State, gssFrequency, true);
}
BENCHMARK(BM_SortByFrequency)->Unit(benchmark::kMillisecond);

void BM_FilterNonBlankPinyinBlankEnglish(benchmark::State& State)
{
    TfrmDocViewer& editor = GridEditor();
    for (auto _ : State) {
        editor.SetColumnFilterText(editor.GridColRom1, QStringLiteral("?*"));
        editor.SetColumnFilterText(editor.GridColDef[1], QStringLiteral("!?*"));
        State.PauseTiming();
        editor.ClearGridSortsAndFilters();
        State.ResumeTiming();
    }
    ReportViewport(State, editor);
}
BENCHMARK(BM_FilterNonBlankPinyinBlankEnglish)->Unit(benchmark::kMillisecond);

void BM_ListWordsByFrequency(benchmark::State& State)
{
    TfrmDocViewer& editor = GridEditor();
    QAction* preset = editor.findChild<QAction*>(QStringLiteral("mmiPresetListWordsByFreq"));
    TBWWord* word = GetCurrentDocument()->Words[1000];
    int edit = 0;
    for (auto _ : State) {
        // An edit before: the frequencies are counted afresh.
        State.PauseTiming();
        word->SetDefinition(1, QStringLiteral("meaning %1").arg(++edit));
        State.ResumeTiming();
        preset->trigger();
        State.PauseTiming();
        editor.ClearGridSortsAndFilters();
        State.ResumeTiming();
    }
    ReportViewport(State, editor);
}
BENCHMARK(BM_ListWordsByFrequency)->Unit(benchmark::kMillisecond);

// The viewport rendered as a paint of the screen draws it; with Scroll,
// one page further down first.
void RunPaints(benchmark::State& State, bool Scroll)
{
    TfrmDocViewer& editor = GridEditor();
    QImage image(GridViewport, QImage::Format_ARGB32_Premultiplied);
    QWidget& viewport = *editor.grdDoc->viewport();
    QScrollBar& bar = *editor.grdDoc->verticalScrollBar();
    bar.setValue(bar.maximum() / 2);
    viewport.render(&image);   // the fonts loaded
    for (auto _ : State) {
        if (Scroll)
            bar.triggerAction(bar.value() + 2 * bar.pageStep() > bar.maximum() ? QAbstractSlider::SliderToMinimum
                                                                                : QAbstractSlider::SliderPageStepAdd);
        viewport.render(&image);
    }
    ReportViewport(State, editor);
}

void BM_PaintVisibleRows(benchmark::State& State)
{
    RunPaints(State, false);
}
BENCHMARK(BM_PaintVisibleRows)->Unit(benchmark::kMillisecond);

void BM_ScrollOnePage(benchmark::State& State)
{
    RunPaints(State, true);
}
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeDocEditor);
}
