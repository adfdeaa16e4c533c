// The word editing commands in the editor window on the benchmark document
// (about 60,000 words) with the shipped dictionary: Backspace, Delete,
// Insert blank word, Merge and the automatic split, each as the window runs
// it (the command, RefreshViews, the undo snapshot), plus the re-layout
// that the page view runs on its refresh; and Undo, which rebuilds the
// document from a snapshot. The benchmark's time is the command with its
// ending; the counters give each step in ms and the snapshot's share of
// the whole in percent. Besides: a snapshot taken apart, its packed size
// in KB and the memory a history of 200 commands holds in MB. The command
// is undone between iterations, outside the time.
#include <benchmark/benchmark.h>
#include <chrono>
#include <functional>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "bench/editor/EditingBench.h"
#include "bench/segmentation/CedictCorpus.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/chardata/CharDataModule.h"
#include "dictionary/patterns/ChinesePatterns.h"
#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/editing/WordCommands.h"
#include "foundation/Global.h"

namespace {

using editbench::Clock;
using editbench::Doc;
using editbench::MillisecondsSince;
using editbench::MiddleWord;
using editbench::Relayout;
using editbench::Select;

// The shipped dictionary, patterns and character data, loaded once:
// splits and merges look their pieces up.
bool SharedDataLoaded()
{
    static const bool loaded = [] {
        SharedFolder = bench::BuildFolder() + QStringLiteral("/share/Brushwell/");
        if (!GetDictionary()->LoadDictionary() || GetDictionary()->GetEntryCount() < 1000)
            return false;
        GetChinesePatterns();
        GetCharData();
        return true;
    }();
    return loaded;
}

// The editor on the benchmark document, laid out, with a fresh history;
// nullptr, the benchmark skipped, without the shipped data.
TfrmDocViewer* Editor(benchmark::State& State)
{
    if (!SharedDataLoaded()) {
        State.SkipWithError("the shipped dictionary could not be loaded: run tools/make-data.sh first");
        return nullptr;
    }
    TfrmDocViewer& editor = *GetDocEditor();
    if (Doc().Words.Count() < BenchDocument::TargetWords) {
        BenchDocument::FillBenchDocument(Doc());
        Doc().LayoutDocument(true, -1, 1, nullptr, 1.0f, true, false);
        Doc().Paginate(0, false, 1);
        Doc().ClearRestorePoints(false);
        Doc().AddRestorePoint();
        editor.RefreshViews(-1, false, false);
    }
    return &editor;
}

struct TSteps {
    double Command = 0, Refresh = 0, Layout = 0, Snapshot = 0;
    double Total() const { return Command + Refresh + Layout + Snapshot; }
};

// Runs Command (the editing step of a window command) and the window's
// ending of it (RefreshViews, then the snapshot), with the page view's
// layout between them, each step timed; Prepare and Restore run outside
// the time.
void RunCommand(benchmark::State& State, const std::function<void()>& Prepare,
                const std::function<void()>& Command, const std::function<void()>& Restore)
{
    TfrmDocViewer* editor = Editor(State);
    if (!editor)
        return;
    TSteps sum;
    for (auto _ : State) {
        Prepare();
        TSteps steps;
        auto start = Clock::now();
        Command();
        steps.Command = MillisecondsSince(start);
        start = Clock::now();
        editor->RefreshViews(Doc().GetSelFirstWord(), true, true);
        steps.Refresh = MillisecondsSince(start);
        start = Clock::now();
        Relayout();
        steps.Layout = MillisecondsSince(start);
        start = Clock::now();
        Doc().AddRestorePoint();
        steps.Snapshot = MillisecondsSince(start);
        State.SetIterationTime(steps.Total() / 1000.0);
        sum.Command += steps.Command;
        sum.Refresh += steps.Refresh;
        sum.Layout += steps.Layout;
        sum.Snapshot += steps.Snapshot;
        Restore();
        Doc().ClearRestorePoints(true);
    }
    const double n = double(qMax<qint64>(State.iterations(), 1));
    State.counters["command_ms"] = sum.Command / n;
    State.counters["refresh_ms"] = sum.Refresh / n;
    State.counters["layout_ms"] = sum.Layout / n;
    State.counters["snapshot_ms"] = sum.Snapshot / n;
    State.counters["snapshot_pct"] = 100.0 * sum.Snapshot / qMax(sum.Total(), 1e-9);
}

TWordCommands Commands()
{
    return TWordCommands(Doc(), GetDocEditor());
}

void BM_Backspace(benchmark::State& state)
{
    if (!Editor(state))
        return;
    const int at = MiddleWord(2);
    RunCommand(
        state, [at] {
            Doc().Words[at]->SetTrailingText(QStringLiteral("\u3002"));
            Relayout();
            Select(at, 2);
        },
        [] { Commands().Backspace(); }, [] {});
}
BENCHMARK(BM_Backspace)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_Delete(benchmark::State& state)
{
    if (!Editor(state))
        return;
    const int at = MiddleWord(2);
    const QString text = Doc().Words[at]->GetMainText();
    RunCommand(
        state, [at] { Select(at, 0); }, [] { Commands().DeleteWords(); },
        [at, text] { editbench::InsertWordAt(at, text); });
}
BENCHMARK(BM_Delete)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_InsertBlankWord(benchmark::State& state)
{
    if (!Editor(state))
        return;
    const int at = MiddleWord(2);
    RunCommand(
        state, [at] { Select(at, 2); }, [] { Commands().InsertBlankWord(); },
        [at] {
            Doc().Words.Delete(at + 1);
            Relayout();
        });
}
BENCHMARK(BM_InsertBlankWord)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_Merge(benchmark::State& state)
{
    if (!Editor(state))
        return;
    const int at = MiddleWord(2);
    RunCommand(
        state, [at] { Select(at, 0); }, [] { Commands().MergeSelection(); },
        [at] {
            Doc().SplitWord(at, 2, true, false);
            Doc().Words[at]->SetLocked(false);
            Relayout();
        });
}
BENCHMARK(BM_Merge)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

void BM_SplitAutomatic(benchmark::State& state)
{
    if (!Editor(state))
        return;
    const int at = MiddleWord(3);
    RunCommand(
        state, [at] { Select(at, 0); }, [] { Commands().SplitSelectedWord(smAutomatic); },
        [at] {
            Doc().MergeWords(at, at + 1, false, false);
            Doc().Words[at]->SetLocked(false);
            Relayout();
        });
}
BENCHMARK(BM_SplitAutomatic)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

// Undo of one Delete: the document rebuilt from the snapshot before it,
// the views refreshed and the page view laid out afresh.
void BM_Undo(benchmark::State& state)
{
    TfrmDocViewer* editor = Editor(state);
    if (!editor)
        return;
    const int at = MiddleWord(2);
    double undo = 0, layout = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Select(at, 0);
        editor->actDeleteWordsExecute();
        Relayout();
        state.ResumeTiming();
        auto start = Clock::now();
        editor->actUndoExecute();
        undo += MillisecondsSince(start);
        start = Clock::now();
        Relayout();
        layout += MillisecondsSince(start);
        state.PauseTiming();
        Doc().ClearRestorePoints(true);
        state.ResumeTiming();
    }
    const double n = double(qMax<qint64>(state.iterations(), 1));
    state.counters["undo_ms"] = undo / n;
    state.counters["layout_ms"] = layout / n;
    state.counters["words"] = Doc().Words.Count();
}
BENCHMARK(BM_Undo)->Unit(benchmark::kMillisecond)->Iterations(10);

// A snapshot taken apart: the document's file lines, then the packed
// snapshot made of them.
void BM_SnapshotSteps(benchmark::State& state)
{
    if (!Editor(state))
        return;
    double lines = 0, pack = 0;
    for (auto _ : state) {
        QStringList text;
        auto start = Clock::now();
        Doc().SaveToStrings(text, true, false, true, true);
        lines += MillisecondsSince(start);
        start = Clock::now();
        Doc().RestorePoints.Add(text);
        pack += MillisecondsSince(start);
        Doc().ClearRestorePoints(true);
    }
    const double n = double(qMax<qint64>(state.iterations(), 1));
    state.counters["lines_ms"] = lines / n;
    state.counters["pack_ms"] = pack / n;
}
BENCHMARK(BM_SnapshotSteps)->Unit(benchmark::kMillisecond)->Iterations(20);

// The size of one snapshot of the whole document, and what a long session
// of 200 commands holds (the history has no limit): later snapshots share
// the blocks of lines they repeat.
void BM_SnapshotMemory(benchmark::State& state)
{
    if (!Editor(state))
        return;
    const int at = MiddleWord(2);
    for (auto _ : state) {
        Doc().ClearRestorePoints(false);
        for (int i = 0; i < 200; ++i) {
            Doc().Words[at + 50 * i]->SetTrailingText(QStringLiteral("\u3002"));
            Doc().AddRestorePoint();
        }
    }
    const TRestorePoints& history = Doc().RestorePoints;
    state.counters["snapshot_kb"] = double(history.GetItem(0)->PackedSize()) / 1024.0;
    state.counters["history_mb"] = double(history.PackedBytes()) / (1024.0 * 1024.0);
    state.counters["snapshots"] = history.Count();
    Doc().ClearRestorePoints(true);
}
BENCHMARK(BM_SnapshotMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

// What the editor keeps besides the documents, freed before them.
void FreeEditing()
{
    FreeDocEditor();
    FreeChinesePatterns();
    FreeCharData();
}

}  // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeEditing);
}
