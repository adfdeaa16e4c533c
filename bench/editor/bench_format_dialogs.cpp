// The format dialogs on the benchmark document (about 60,000 words in
// thousands of paragraphs), every word selected: the Word Formatting
// dialog opened (its merge over all words, its controls loaded, shown and
// closed at once) and confirmed with Bold clicked (every word written);
// besides, the merge and the writing alone, without the window.
#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "editor/dialogs/DocWordForm.h"
#include "editor/dialogs/WordFormatModel.h"
#include "platform/widgets/TriStateCheckBox.h"

namespace {

TBWDocument& Doc()
{
    return *GetCurrentDocument();
}

// Every word of the benchmark document, selected.
const TBWWordIDArray& AllWords()
{
    static const TBWWordIDArray words = [] {
        BenchDocument::FillBenchDocument(Doc());
        Doc().SelectAll();
        TBWWordIDArray all;
        for (int i = 0; i < Doc().Words.Count(); ++i)
            all.append(i);
        return all;
    }();
    return words;
}

// Answers the dialog from the event loop its exec() runs.
void AnswerWordForm(bool Ok)
{
    QTimer::singleShot(0, GetDocWordForm(), [Ok] {
        TfrmDocWord* form = GetDocWordForm();
        if (!Ok) {
            form->reject();
            return;
        }
        form->chkBold->click();
        form->accept();
    });
}

// Arg 0: opened and cancelled; 1: Bold clicked and OK.
void BM_WordFormatDialog(benchmark::State& State)
{
    const TBWWordIDArray& words = AllWords();
    for (auto _ : State) {
        AnswerWordForm(State.range(0) == 1);
        EditWordFormatDialog(words);
    }
    State.counters["words"] = words.size();
}
BENCHMARK(BM_WordFormatDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WordFormatMergeOnly(benchmark::State& State)
{
    const TBWWordIDArray& words = AllWords();
    TWordFormatEdit edit;
    for (auto _ : State)
        benchmark::DoNotOptimize(WordFormatOf(Doc(), words, edit));
}
BENCHMARK(BM_WordFormatMergeOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_WordFormatWriteOnly(benchmark::State& State)
{
    const TBWWordIDArray& words = AllWords();
    TWordFormatEdit edit;
    WordFormatOf(Doc(), words, edit);
    edit.Flags[0] = true;
    for (auto _ : State)
        benchmark::DoNotOptimize(ApplyWordFormat(Doc(), words, edit));
}
BENCHMARK(BM_WordFormatWriteOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeDocWordForm);
}
