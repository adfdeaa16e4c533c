// The dictionary commands of the main window over the shipped dictionary
// (else the synthetic one of 120,000 entries and 350,000 definitions), with
// 1000 result rows: Delete Selected Word (the delete, the record index
// rebuilt, the index lists marked stale and the shown one built again, the
// rows renumbered and rendered again), and a rank move with the rows
// rendered and sorted again. Counters: ms per command.
#include <benchmark/benchmark.h>

#include "bench/lookup/BenchSearchWindow.h"
#include "shell/results/ResultListModel.h"

namespace {

// Confirms the delete without a word.
class TConfirmingMessageBox : public TMessageBoxHandler {
public:
    int Show(QWidget*, const QString&, const QString&, int) override { return idOk; }
};

// 1000 rows in rank order, the middle one selected.
void ShowThousandRows(TMainForm& form, int shift)
{
    form.FillResults(SpreadEntries(shift), {}, false);
    form.ResultRows->SortBySortValue();
    form.SelectResultRow(500);
}

void BM_DeleteSelectedWord(benchmark::State& state)
{
    TMainForm& form = *Window().Form;
    TConfirmingMessageBox confirm;
    TMessageBoxHandler* previous = CurrentMessageBoxHandler();
    SetMessageBoxHandler(&confirm);
    double total = 0;
    int shift = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ShowThousandRows(form, ++shift);
        state.ResumeTiming();
        const auto start = Clock::now();
        form.DeleteSelectedEntry();
        total += MillisecondsSince(start);
    }
    SetMessageBoxHandler(previous);
    state.counters["delete_ms"] = total / double(qMax<qint64>(state.iterations(), 1));
    state.counters["rows"] = form.ResultCount();
    state.SetLabel(Window().Label);
}
BENCHMARK(BM_DeleteSelectedWord)->Unit(benchmark::kMillisecond)->Iterations(20);

// Up and Down in turn, so that the rows stay where they are.
void BM_RankMove(benchmark::State& state)
{
    TMainForm& form = *Window().Form;
    ShowThousandRows(form, 0);
    double total = 0;
    qint64 moves = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (moves++ % 2 == 0)
            form.actDictRankUpExecute();
        else
            form.actDictRankDownExecute();
        total += MillisecondsSince(start);
    }
    state.counters["move_ms"] = total / double(qMax<qint64>(moves, 1));
    state.counters["rows"] = form.ResultCount();
    state.SetLabel(Window().Label);
}
BENCHMARK(BM_RankMove)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
