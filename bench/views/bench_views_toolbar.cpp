// The main window's toolbar over the shipped dictionary (else the
// synthetic one), the window shown offscreen: applying a layout text of
// all 33 buttons (the rebuild, then also the toolbar's layout pass that
// follows it), the default layout the Tags give, and a switch to the mini
// view and back. Counters: ms per step.
#include <QApplication>
#include <QStringList>
#include <QToolBar>
#include <QToolButton>
#include <benchmark/benchmark.h>

#include "bench/lookup/BenchSearchWindow.h"

namespace {

// The window shown at a usual size, its events handled.
TMainForm& ShownWindow()
{
    TMainForm& form = *Window().Form;
    if (!form.isVisible()) {
        form.resize(1100, 700);
        form.show();
        QApplication::processEvents();
    }
    return form;
}

// Every button by its stored name, in table order or reversed, so that
// each application reorders the whole toolbar.
QString AllButtonsText(const TMainForm& form, bool reversed)
{
    QStringList names;
    for (const QToolButton* button : form.ToolbarButtons)
        names.append(button->objectName().mid(3));
    if (reversed)
        std::reverse(names.begin(), names.end());
    return names.join(QLatin1Char(','));
}

// range 0: the rebuild alone; range 1: with the layout pass it asks for.
void BM_ApplyAllButtonsLayoutText(benchmark::State& state)
{
    TMainForm& form = ShownWindow();
    const bool laidOut = state.range(0) == 1;
    const QString texts[] = {AllButtonsText(form, false), AllButtonsText(form, true)};
    int round = 0;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        form.ApplyToolbarLayoutText(texts[round++ % 2]);
        if (laidOut)
            QApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        total += MillisecondsSince(start);
    }
    QStringList shown;
    form.CurrentToolbarLayout(form.tlbInsert, shown);
    state.counters[laidOut ? "apply_and_layout_ms" : "apply_ms"] = total / double(qMax<qint64>(state.iterations(), 1));
    state.counters["buttons_shown"] = double(shown.size());
    state.SetLabel(Window().Label);
}
BENCHMARK(BM_ApplyAllButtonsLayoutText)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_DefaultToolbarLayout(benchmark::State& state)
{
    TMainForm& form = *Window().Form;
    QStringList list;
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        form.DefaultToolbarLayout(list, false, true);
        total += MillisecondsSince(start);
        benchmark::DoNotOptimize(list);
    }
    state.counters["default_ms"] = total / double(qMax<qint64>(state.iterations(), 1));
    state.counters["items"] = double(list.size());
}
BENCHMARK(BM_DefaultToolbarLayout)->Unit(benchmark::kMicrosecond);

// A switch from the full view to the mini view and back, offscreen: the
// window hidden and shown, its flags, toolbar layout and geometry each way.
void BM_ViewSwitch(benchmark::State& state)
{
    TMainForm& form = *Window().Form;
    form.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        form.SetMiniView(true);
        form.SetMiniView(false);
    }
    state.counters["switches"] = benchmark::Counter(2.0, benchmark::Counter::kIsIterationInvariantRate);
    state.SetLabel(Window().Label + " (there and back: two switches)");
}
BENCHMARK(BM_ViewSwitch)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
