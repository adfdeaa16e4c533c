// The result list on the shipped dictionary (else the synthetic one of
// 120,000 entries): filling 1000 rows with their rendering and the sort,
// laying out and painting one screen of rows into an image (offscreen),
// and a whole keystroke from the index selection to the painted rows.
// Counters: ms per step.
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QTableView>
#include <benchmark/benchmark.h>

#include "bench/lookup/BenchSearchWindow.h"
#include "platform/fonts/FontSubstitutes.h"
#include "shell/results/ResultListModel.h"

namespace {

// The window at a usual size, its result list painted into an image as
// the screen would show it.
QImage& Screen()
{
    static QImage image;
    TMainForm& form = *Window().Form;
    if (image.isNull()) {
        form.resize(1100, 700);
        form.show();
        QApplication::processEvents();
        image = QImage(form.sgChinWords->size(), QImage::Format_ARGB32_Premultiplied);
    }
    return image;
}

void PaintResults()
{
    QImage& image = Screen();
    Window().Form->sgChinWords->render(&image);
}

void BM_FillThousandRows(benchmark::State& state)
{
    TMainForm& form = *Window().Form;
    const QList<int> ids = SpreadEntries(0);
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        form.FillResults(ids, {}, false);
        form.ResultRows->SortBySortValue();
        total += MillisecondsSince(start);
    }
    state.counters["fill_ms"] = total / double(qMax<qint64>(state.iterations(), 1));
    state.counters["rows"] = form.ResultCount();
    state.SetLabel(Window().Label);
}
BENCHMARK(BM_FillThousandRows)->Unit(benchmark::kMillisecond);

// range 0: rows never painted before (every visible row laid out);
// range 1: the same rows again (the layouts cached).
void BM_PaintScreenOfRows(benchmark::State& state)
{
    TMainForm& form = *Window().Form;
    const bool fresh = state.range(0) == 0;
    Screen();
    int shift = 1;
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.FillResults(SpreadEntries(fresh ? ++shift : 0), {}, false);
        if (!fresh)
            PaintResults();
        state.ResumeTiming();
        const auto start = Clock::now();
        PaintResults();
        total += MillisecondsSince(start);
    }
    state.counters["paint_ms"] = total / double(qMax<qint64>(state.iterations(), 1));
    state.SetLabel(Window().Label + (fresh ? " (new rows)" : " (rows painted before)"));
}
BENCHMARK(BM_PaintScreenOfRows)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// No typed text of the shipped dictionary selects index rows of 1000
// entries, so the keystroke is the one that extends the reading list's
// selection over 1200 rows (Shift with a page key): the selection's
// entries, the fill of 1000 rows with their rendering, the sort, the first
// row's selection and the painted screen. Two ranges in turn.
void BM_KeystrokeToPaintedRows(benchmark::State& state)
{
    TMainForm& form = *Window().Form;
    Screen();
    form.actSearchClearExecute(nullptr);
    form.pgcWordLists->setCurrentIndex(pgRom);
    QListView* list = form.sgRomList;
    QAbstractItemModel* model = list->model();
    const int ranges[] = {0, qMax(0, model->rowCount() / 2)};
    double total = 0;
    int rows = 0;
    qint64 strokes = 0;
    for (auto _ : state) {
        for (const int first : ranges) {
            const QItemSelection range(model->index(first, 0), model->index(first + 1199, 0));
            const auto start = Clock::now();
            list->selectionModel()->select(range, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            PaintResults();
            total += MillisecondsSince(start);
            rows = strokes++ == 0 ? form.ResultCount() : qMin(rows, form.ResultCount());
        }
    }
    state.counters["keystroke_ms"] = total / double(qMax<qint64>(strokes, 1));
    state.counters["fewest_rows"] = rows;
    state.SetLabel(Window().Label);
}
BENCHMARK(BM_KeystrokeToPaintedRows)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
