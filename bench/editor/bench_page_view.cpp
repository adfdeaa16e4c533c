// The editor's page view on the benchmark document (about 60,000 words),
// offscreen, the viewport 1600 x 1000 pixels: the screen painted (the
// viewport rendered into an image, caret included) at 20 places spread
// over the document in print view at fit page width and in simple view,
// the first visit of each place (its lines measured at the zoom for the
// first time) counted apart;
// one scroll step (a wheel notch, a page) and the screen painted; Zoom In
// and a window resize in fit-width mode, both of which lay the document
// out again, with the screen painted. Counters in ms: the mean and the
// worst screen.
#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <chrono>
#include <string>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "editor/DocViewForm.h"
#include "editor/view/PageViewSizes.h"
#include "editor/window/EditorServices.h"

namespace {

using Clock = std::chrono::steady_clock;

const QSize ViewportSize(1600, 1000);
constexpr int Places = 20;

double MillisecondsSince(Clock::time_point Start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - Start).count();
}

void Settle()
{
    for (int i = 0; i < 5; ++i)
        QApplication::processEvents();
}

// The mean and the worst of the timings.
struct TTimings {
    double Total = 0, Worst = 0;
    int Count = 0;
    void Add(double Ms)
    {
        Total += Ms;
        Worst = qMax(Worst, Ms);
        ++Count;
    }
    void Report(benchmark::State& State, const std::string& Prefix = {}) const
    {
        State.counters[Prefix + "mean_ms"] = Count ? Total / Count : 0;
        State.counters[Prefix + "worst_ms"] = Worst;
    }
};

// The editor shown on the benchmark document with the caret before a word
// in its middle, its viewport at ViewportSize, in print view at fit page
// width unless Simple.
TfrmDocViewer& ShownEditor(bool Simple)
{
    static bool filled = false;
    TfrmDocViewer& editor = *GetDocEditor();
    TBWDocument& doc = *GetCurrentDocument();
    if (!filled) {
        InstallDocEditorServices();
        BenchDocument::FillBenchDocument(doc);
        doc.SelectWord(BenchDocument::TargetWords / 2, false);
        doc.SetCaretMode(1);
        editor.show();
        filled = true;
    }
    if (editor.SimpleView != Simple)
        editor.TogglePrintView();
    if (!Simple && editor.ZoomMode != zmPageWidth)
        editor.ZoomToWidth();
    for (int i = 0; i < 3 && editor.lstPreview->viewport()->size() != ViewportSize; ++i) {
        editor.resize(editor.size() + ViewportSize - editor.lstPreview->viewport()->size());
        Settle();
    }
    editor.RefreshViews(-1, false, false);
    return editor;
}

// Renders the viewport as a paint of the screen would draw it.
double PaintScreen(TfrmDocViewer& Editor, QImage& Image)
{
    const auto start = Clock::now();
    Editor.lstPreview->viewport()->render(&Image);
    return MillisecondsSince(start);
}

QImage ScreenImage()
{
    QImage image(ViewportSize, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780);   // 96 dpi
    image.setDotsPerMeterY(3780);
    return image;
}

void PaintPlaces(benchmark::State& State, bool Simple)
{
    TfrmDocViewer& editor = ShownEditor(Simple);
    TPageView& view = *editor.lstPreview;
    QImage image = ScreenImage();
    // The program's first paint loads the fonts.
    PaintScreen(editor, image);
    TTimings firstVisits, timings;
    bool first = true;
    for (auto _ : State) {
        for (int place = 0; place < Places; ++place) {
            view.SetTopRow(view.RowCount() * place / Places);
            (first ? firstVisits : timings).Add(PaintScreen(editor, image));
        }
        first = false;
    }
    timings.Report(State);
    firstVisits.Report(State, "first_visit_");
    State.counters["rows"] = view.RowCount();
    State.counters["viewport_w"] = view.viewport()->width();
    State.counters["viewport_h"] = view.viewport()->height();
}

void BM_PaintScreenPrintView(benchmark::State& State)
{
    PaintPlaces(State, false);
}
BENCHMARK(BM_PaintScreenPrintView)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PaintScreenSimpleView(benchmark::State& State)
{
    PaintPlaces(State, true);
}
BENCHMARK(BM_PaintScreenSimpleView)->Unit(benchmark::kMillisecond)->Iterations(3);

// Steps down from 20 places, each step the scroll value set and the
// screen painted.
void ScrollSteps(benchmark::State& State, int Step)
{
    TfrmDocViewer& editor = ShownEditor(false);
    TPageView& view = *editor.lstPreview;
    QImage image = ScreenImage();
    TTimings timings;
    for (auto _ : State) {
        for (int place = 0; place < Places; ++place) {
            view.SetTopRow(view.RowCount() * place / Places);
            PaintScreen(editor, image);
            const auto start = Clock::now();
            view.verticalScrollBar()->setValue(view.verticalScrollBar()->value() + Step);
            view.viewport()->render(&image);
            timings.Add(MillisecondsSince(start));
        }
    }
    timings.Report(State);
    State.counters["step_px"] = Step;
}

void BM_WheelStep(benchmark::State& State)
{
    TfrmDocViewer& editor = ShownEditor(false);
    ScrollSteps(State, QApplication::wheelScrollLines() * editor.lstPreview->verticalScrollBar()->singleStep());
}
BENCHMARK(BM_WheelStep)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_PageStep(benchmark::State& State)
{
    TfrmDocViewer& editor = ShownEditor(false);
    ScrollSteps(State, editor.lstPreview->verticalScrollBar()->pageStep());
}
BENCHMARK(BM_PageStep)->Unit(benchmark::kMillisecond)->Iterations(3);

// Zoom In from fit page width: the document laid out and paginated again,
// the screen painted.
void BM_ZoomIn(benchmark::State& State)
{
    TfrmDocViewer& editor = ShownEditor(false);
    QImage image = ScreenImage();
    TTimings timings;
    for (auto _ : State) {
        State.PauseTiming();
        editor.ZoomToWidth();
        State.ResumeTiming();
        const auto start = Clock::now();
        editor.btnZoomInClick();
        editor.lstPreview->viewport()->render(&image);
        timings.Add(MillisecondsSince(start));
    }
    timings.Report(State);
    State.counters["zoom"] = GetCurrentDocument()->PreviewZoom;
}
BENCHMARK(BM_ZoomIn)->Unit(benchmark::kMillisecond)->Iterations(5);

// The window 100 pixels narrower or wider in fit-width mode: the resize
// runs ViewChanged, whose new zoom lays the document out again.
void BM_ResizeFitWidth(benchmark::State& State)
{
    TfrmDocViewer& editor = ShownEditor(false);
    QImage image = ScreenImage();
    TTimings timings;
    int step = -100;
    for (auto _ : State) {
        const auto start = Clock::now();
        editor.resize(editor.width() + step, editor.height());
        Settle();
        editor.lstPreview->viewport()->render(&image);
        timings.Add(MillisecondsSince(start));
        step = -step;
    }
    timings.Report(State);
}
BENCHMARK(BM_ResizeFitWidth)->Unit(benchmark::kMillisecond)->Iterations(6);

}  // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeDocEditor);
}
