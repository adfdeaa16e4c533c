// The clipboard watch on the shipped dictionary: the change handler on a
// copied word (the exact lookup) and on a megabyte of mixed text from the
// manual-page corpus (cut, filtered, looked up, segmented and listed). The
// clipboard is filled with the watch off, so that only the handler is
// timed. Goal: under 20 ms for the megabyte.
#include <QClipboard>
#include <QGuiApplication>

#include "bench/lookup/BenchSearchWindow.h"
#include "bench/segmentation/CedictCorpus.h"
#include "shell/clipboard/ClipboardWatch.h"

namespace {

using bench::BuildFolder;
using bench::PathFromEnvironment;
using bench::ReadRequiredFile;

// The first 1,048,576 characters of the manual-page corpus: Chinese with
// English, digits and punctuation, as pages copied from a browser hold.
QString MixedMegabyte()
{
    const QString path = PathFromEnvironment("BW_BENCH_CORPUS", BuildFolder() + "/bench-corpus/corpus.txt");
    return QString::fromUtf8(ReadRequiredFile(path, "the manual-page corpus (tools/make-bench-corpus.sh)"))
        .left(1024 * 1024);
}

void TimeClipboardChange(benchmark::State& state, const QString& text, const char* label)
{
    TMainForm& form = *Window().Form;
    form.FirstActivationDone = true;
    SetClipboardMonitoring(false);
    QGuiApplication::clipboard()->setText(text);
    SetClipboardMonitoring(true);
    for (auto _ : state) {
        form.LastClipTime = 0;
        form.ClipboardChange(nullptr);
    }
    state.counters["rows"] = form.ResultCount();
    state.SetLabel(Window().Label + label + " - " + form.StatusText().trimmed().toStdString());
}

void BM_ClipboardWord(benchmark::State& state)
{
    TimeClipboardChange(state, QStringLiteral("中國"), " (a word, traditional)");
}
BENCHMARK(BM_ClipboardWord)->Unit(benchmark::kMillisecond);

void BM_ClipboardMegabyte(benchmark::State& state)
{
    static const QString text = MixedMegabyte();
    TimeClipboardChange(state, text, " (1 MB of mixed text)");
}
BENCHMARK(BM_ClipboardMegabyte)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
