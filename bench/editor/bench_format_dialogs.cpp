// The format dialogs on the benchmark document (about 60,000 words in
// thousands of paragraphs), every word selected: the Word Formatting
// dialog opened (its merge over all words, its controls loaded, shown and
// closed at once) and confirmed with Bold clicked (every word written);
// besides, the merge and the writing alone, without the window. The
// Paragraph Style dialog likewise: opened (the merge over all paragraphs)
// and confirmed with a changed value (every paragraph's own record
// written, the paragraphs normalised).
#include <QApplication>
#include <QTimer>
#include <benchmark/benchmark.h>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "editor/dialogs/DocParStyleForm.h"
#include "editor/dialogs/DocWordForm.h"
#include "editor/dialogs/ParStyleModel.h"
#include "editor/dialogs/WordFormatModel.h"
#include "platform/widgets/BlankableSpin.h"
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

// Answers the Paragraph Style dialog made by the call about to run: the
// form is made anew for every call.
void AnswerParStyleForm(bool Ok)
{
    QTimer::singleShot(0, [Ok] {
        TfrmDocParStyle* form = GetDocParStyleForm();
        if (!Ok) {
            form->reject();
            return;
        }
        auto* spin = form->findChild<TBlankableDoubleSpin*>(QStringLiteral("spnSpaceAbove"));
        spin->SetValue(spin->value() + 1);
        form->accept();
    });
}

// Arg 0: opened and cancelled; 1: a value changed and OK.
void BM_ParStyleDialog(benchmark::State& State)
{
    AllWords();
    for (auto _ : State) {
        AnswerParStyleForm(State.range(0) == 1);
        EditParStyleDialog();
    }
    TParSelection selection;
    ParSelectionOf(Doc(), selection);
    State.counters["paragraphs"] = selection.Keys.size();
}
BENCHMARK(BM_ParStyleDialog)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ParStyleMergeOnly(benchmark::State& State)
{
    AllWords();
    TParSelection selection;
    for (auto _ : State)
        benchmark::DoNotOptimize(ParSelectionOf(Doc(), selection));
}
BENCHMARK(BM_ParStyleMergeOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_ParStyleWriteOnly(benchmark::State& State)
{
    AllWords();
    TParSelection selection;
    ParSelectionOf(Doc(), selection);
    TParStyleEdit edit = selection.Edit;
    for (auto _ : State) {
        edit.Numbers[3] = edit.Numbers[3].value_or(0) + 1;   // space above
        ApplyParStyleEdit(Doc(), selection, selection.StyleIndex, false, edit);
    }
}
BENCHMARK(BM_ParStyleWriteOnly)->Unit(benchmark::kMillisecond)->Iterations(10);

void FreeFormatDialogs()
{
    FreeDocWordForm();
    FreeDocParStyleForm();
}

}  // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeFormatDialogs);
}
