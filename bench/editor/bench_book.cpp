// A whole book against the 60,000-word benchmark document: the manual-page
// corpus (tools/make-bench-corpus.sh, or the file BW_BENCH_CORPUS names)
// imported as one document with the shipped dictionary, saved once as
// build/bench-corpus/book.bwdoc and read from there on later runs. On both
// documents, each figure printed beside the other: opening the file in the
// editor, the caret a line down, Delete and Backspace as the window runs
// them (the command, RefreshViews, the undo snapshot) with the page view's
// layout after them, Undo of a Delete, and the DOCX export with the memory
// it takes (VmHWM after the export against the resident size before it).
// Then, on a third document, the fortunes corpus pasted into a new
// document as a user pastes it (BW_BENCH_FORTUNES names another text):
// Delete, and Undo of a Delete, of a Merge and of the paste itself.
// Counters: ms per step, µs per caret move, MiB.
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <functional>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "bench/editor/EditingBench.h"
#include "bench/import/ImportBench.h"
#include "editor/DocViewForm.h"
#include "platform/desktop/Clipboard.h"

namespace {

using editbench::Clock;
using editbench::Doc;
using editbench::MillisecondsSince;

// The two documents as files: the benchmark document in a scratch folder,
// the book in the build tree.
struct TBenchFiles {
    QTemporaryDir Scratch;
    QString Page;
    QString Book;
};

TBenchFiles& Files()
{
    static TBenchFiles files;
    return files;
}

QString PageFile()
{
    TBenchFiles& files = Files();
    if (files.Page.isEmpty()) {
        files.Page = files.Scratch.filePath(QStringLiteral("page.bwdoc"));
        TBWDocument doc;
        BenchDocument::FillBenchDocument(doc);
        doc.SaveToFile(files.Page, false, false, true, true, true);
    }
    return files.Page;
}

// Imports the corpus into a new document with the shipped data and saves
// it; the data is freed again, so that the figures measure the editor alone.
bool MakeBookFile(const QString& Path)
{
    const QString corpus =
        bench::PathFromEnvironment("BW_BENCH_CORPUS", bench::BuildFolder() + "/bench-corpus/corpus.txt");
    const QString text = QString::fromUtf8(bench::ReadRequiredFile(corpus, "the manual-page corpus"));
    const QString user = UserFolder;
    const QString shared = SharedFolder;
    QTemporaryDir dataUser;
    if (!bench::LoadShippedData(dataUser.path()))
        return false;
    std::fprintf(stderr, "Importing %s once into %s ...\n", qPrintable(corpus), qPrintable(Path));
    const auto start = Clock::now();
    TBWDocument& doc = bench::NewImportDocument();
    doc.ImportText(text, wdIgnoreAuto);
    doc.RefreshAllWordFields();
    const bool saved = doc.SaveToFile(Path, false, false, true, true, true);
    std::fprintf(stderr, "%d words imported and saved in %.0f s\n", doc.Words.Count(),
                 MillisecondsSince(start) / 1000);
    bench::FreeShippedData();
    UserFolder = user;
    SharedFolder = shared;
    return saved;
}

QString BookFile()
{
    TBenchFiles& files = Files();
    if (files.Book.isEmpty()) {
        const QString path = bench::BuildFolder() + QStringLiteral("/bench-corpus/book.bwdoc");
        if (!QFileInfo::exists(path) && !MakeBookFile(path))
            std::exit(1);
        files.Book = path;
    }
    return files.Book;
}

QString FileOf(int Which)
{
    return Which == 0 ? PageFile() : BookFile();
}

constexpr int Pasted = 2;

// The fortunes corpus pasted with Paste into a new document with the
// shipped data, once; the data stays, the paste's snapshot with it.
void PasteFortunes(TfrmDocViewer& Editor)
{
    static TMemoryClipboard clipboard;
    static QTemporaryDir dataUser;
    const QString corpus =
        bench::PathFromEnvironment("BW_BENCH_FORTUNES", bench::BuildFolder() + "/bench-corpus/fortunes.txt");
    clipboard.Held = QString::fromUtf8(bench::ReadRequiredFile(corpus, "the fortunes corpus"));
    SetClipboardBackend(&clipboard);
    if (!bench::LoadShippedData(dataUser.path()))
        std::exit(1);
    Doc().SetSaved(true);
    Editor.actFileNewExecute();
    TBWDocument& doc = Doc();
    bench::SetUpImportDocument(doc);
    doc.ClearRestorePoints(false);
    doc.AddRestorePoint();
    const auto start = Clock::now();
    Editor.actPasteAutoExecute();
    std::fprintf(stderr, "%d words pasted in %.0f s\n", doc.Words.Count(), MillisecondsSince(start) / 1000);
    editbench::Relayout();
}

// Opens the file in the editor; the edits of an earlier benchmark are
// dropped, not saved.
void Open(TfrmDocViewer& Editor, const QString& File)
{
    Doc().SetSaved(true);
    Editor.OpenDocumentFile(File);
}

// The editor with that document open, laid out as the page view shows it,
// with a fresh undo history.
TfrmDocViewer& EditorOn(int Which)
{
    TfrmDocViewer& editor = *GetDocEditor();
    static bool pasted = false;
    if (Which == Pasted) {
        if (!pasted)
            PasteFortunes(editor);
        pasted = true;
        return editor;
    }
    const QString file = FileOf(Which);
    if (Doc().FileName != file) {
        Open(editor, file);
        editbench::Relayout();
    }
    return editor;
}

void BM_Open(benchmark::State& State, int Which)
{
    TfrmDocViewer& editor = *GetDocEditor();
    const QString file = FileOf(Which);
    for (auto _ : State)
        Open(editor, file);
    editbench::Relayout();
    State.counters["words"] = Doc().Words.Count();
    State.counters["pages"] = Doc().GetPageCount();
}

// The caret a line down from the middle of the document, back there
// (untimed) before it reaches the end; the mean and the slowest move.
void BM_CaretDown(benchmark::State& State, int Which)
{
    TfrmDocViewer& editor = EditorOn(Which);
    const int middle = Doc().Words.Count() / 2;
    double slowest = 0, sum = 0;
    Doc().SelectWord(middle, false);
    for (auto _ : State) {
        const auto start = Clock::now();
        editor.actPrevGoDownExecute();
        const double took = MillisecondsSince(start);
        sum += took;
        slowest = qMax(slowest, took);
        if (Doc().GetSelLastWord() > Doc().Words.Count() - 500) {
            State.PauseTiming();
            Doc().SelectWord(middle, false);
            State.ResumeTiming();
        }
    }
    State.counters["mean_us"] = 1000 * sum / double(qMax<qint64>(State.iterations(), 1));
    State.counters["max_us"] = 1000 * slowest;
}

// The history after an edit was put back: on the pasted document it stays
// as the user's own Undo leaves it (the snapshots of the new document, the
// paste and the edit undone), so that every round starts from the paste's
// snapshot; the others keep only the current one.
void KeepHistory(int Which)
{
    if (Which != Pasted)
        Doc().ClearRestorePoints(true);
}

// A window command (its command, RefreshViews and undo snapshot) and the
// page view's layout after it, each timed; Prepare and Restore untimed.
void RunEdit(benchmark::State& State, int Which, const std::function<void(int)>& Prepare,
             void (TfrmDocViewer::*Command)(), const std::function<void(int, const QString&)>& Restore)
{
    TfrmDocViewer& editor = EditorOn(Which);
    const int at = editbench::MiddleWord(2);
    const QString text = Doc().Words[at]->GetMainText();
    double command = 0, layout = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Prepare(at);
        State.ResumeTiming();
        auto start = Clock::now();
        (editor.*Command)();
        command += MillisecondsSince(start);
        start = Clock::now();
        editbench::Relayout();
        layout += MillisecondsSince(start);
        State.PauseTiming();
        Restore(at, text);
        KeepHistory(Which);
        State.ResumeTiming();
    }
    const double n = double(qMax<qint64>(State.iterations(), 1));
    State.counters["command_ms"] = command / n;
    State.counters["layout_ms"] = layout / n;
}

// The word put back by hand, or on the pasted document by Undo.
void BM_Delete(benchmark::State& State, int Which)
{
    RunEdit(
        State, Which, [](int at) { editbench::Select(at, 0); }, &TfrmDocViewer::actDeleteWordsExecute,
        [Which](int at, const QString& text) {
            if (Which == Pasted) {
                GetDocEditor()->actUndoExecute();
                editbench::Relayout();
            } else {
                editbench::InsertWordAt(at, text);
            }
        });
}

void BM_Backspace(benchmark::State& State, int Which)
{
    RunEdit(
        State, Which, [](int at) { editbench::PrepareBackspace(at); }, &TfrmDocViewer::actBackspaceExecute,
        [](int, const QString&) {});
}

// Undo of one edit that Edit makes (untimed): the document brought back
// from its restore point and laid out again; then Restore (untimed), by
// default the history as it was.
void RunUndo(benchmark::State& State, int Which, const std::function<void(TfrmDocViewer&)>& Edit,
             const std::function<void(TfrmDocViewer&)>& Restore = {})
{
    TfrmDocViewer& editor = EditorOn(Which);
    double undo = 0, layout = 0;
    for (auto _ : State) {
        State.PauseTiming();
        Edit(editor);
        editbench::Relayout();
        State.ResumeTiming();
        auto start = Clock::now();
        editor.actUndoExecute();
        undo += MillisecondsSince(start);
        start = Clock::now();
        editbench::Relayout();
        layout += MillisecondsSince(start);
        State.PauseTiming();
        if (Restore)
            Restore(editor);
        else
            KeepHistory(Which);
        State.ResumeTiming();
    }
    const double n = double(qMax<qint64>(State.iterations(), 1));
    State.counters["undo_ms"] = undo / n;
    State.counters["layout_ms"] = layout / n;
}

void BM_Undo(benchmark::State& State, int Which)
{
    RunUndo(State, Which, [](TfrmDocViewer& Editor) {
        editbench::Select(editbench::MiddleWord(2), 0);
        Editor.actDeleteWordsExecute();
    });
}

// Merge of a word with the next one.
void BM_UndoMerge(benchmark::State& State, int Which)
{
    RunUndo(State, Which, [](TfrmDocViewer& Editor) {
        const int at = editbench::MiddleWord(2);
        Doc().SelectWord(at, false);
        Doc().SelectWord(at + 1, true);
        Doc().CaretMode = 0;
        Editor.actMergeWords->trigger();
    });
}

// Undo of the paste itself: the document empty again; Redo brings the
// words back for the next round.
void BM_UndoPaste(benchmark::State& State, int Which)
{
    RunUndo(
        State, Which, [](TfrmDocViewer&) {},
        [](TfrmDocViewer& Editor) {
            Editor.actRedoExecute();
            editbench::Relayout();
        });
}

// A field of /proc/self/status in MiB.
double StatusMiB(const char* Field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith(Field))
            return line.mid(qstrlen(Field)).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return -1;
}

// Sets the peak resident size (VmHWM) back to the size now.
void ResetPeakMemory()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
}

void BM_ExportDocx(benchmark::State& State, int Which)
{
    EditorOn(Which);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.docx"));
    double before = 0, peak = 0;
    for (auto _ : State) {
        State.PauseTiming();
        ResetPeakMemory();
        before = StatusMiB("VmRSS:");
        State.ResumeTiming();
        benchmark::DoNotOptimize(Doc().ExportDocx(path, ColorUnset, -1));
        State.PauseTiming();
        peak = StatusMiB("VmHWM:");
        State.ResumeTiming();
    }
    State.counters["before_MiB"] = before;
    State.counters["peak_MiB"] = peak;
    State.counters["rise_MiB"] = peak - before;
    State.counters["docx_MB"] = double(QFileInfo(path).size()) / 1e6;
}

// Each step on the benchmark document, then on the book, so that the two
// figures stand side by side; the pasted document's steps last, as its
// paste keeps the shipped data loaded.
void RegisterBenchmarks()
{
    using TRun = void (*)(benchmark::State&, int);
    const struct {
        const char* Name;
        TRun Run;
        int PageIterations, BookIterations, PastedIterations;   // 0: not on that document
    } steps[] = {
        {"Open", BM_Open, 3, 1, 0},
        {"CaretDown", BM_CaretDown, 500, 500, 0},
        {"Delete", BM_Delete, 10, 5, 5},
        {"Backspace", BM_Backspace, 10, 5, 0},
        {"Undo", BM_Undo, 5, 3, 3},
        {"UndoMerge", BM_UndoMerge, 0, 0, 3},   // a merge reads the shipped data
        {"UndoPaste", BM_UndoPaste, 0, 0, 3},
        {"ExportDocx", BM_ExportDocx, 2, 1, 0},
    };
    const char* const names[] = {"/page60k", "/book", "/pasted"};
    const auto add = [&](const auto& Step, int Which) {
        const int iterations =
            Which == 0 ? Step.PageIterations : Which == 1 ? Step.BookIterations : Step.PastedIterations;
        if (iterations == 0)
            return;
        const std::string name = std::string(Step.Name) + names[Which];
        benchmark::RegisterBenchmark(name.c_str(), Step.Run, Which)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
    };
    for (const auto& step : steps) {
        add(step, 0);
        add(step, 1);
    }
    for (const auto& step : steps)
        add(step, Pasted);
}

}  // namespace

int main(int argc, char** argv)
{
    RegisterBenchmarks();
    return RunDocumentBenchmarks(argc, argv, FreeDocEditor);
}
