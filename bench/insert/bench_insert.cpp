// Inserting the selected result row, on the main window's path without
// painting (the window is never shown):
// - into a recording target, as an annotated word with a definition, up to
//   the RTF the target is given to commit;
// - into the own document of about a hundred pages, next to the
//   document's own AddRestorePoint, which the insertion calls once.
// Counters: us per insertion.
#include <QApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/BenchDocument.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "document/BWDocuments.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "platform/files/TextFile.h"
#include "shell/Main.h"
#include "shell/results/ResultListModel.h"
#include "shell/startup/SingleObjects.h"
#include "tests/support/DictionaryFixture.h"
#include "tests/support/RecordingTarget.h"

namespace {

// The main window over a scratch user folder with a two-word dictionary.
struct TInsertWindow {
    // The order matters: folders first, then the dictionary saved to disk, then the settings file
    // and the target factory, and the form last, so that all of it is in place when TMainForm's
    // constructor runs.
    TInsertWindow()
    {
        qputenv("BRUSHWELL_DATA_HOME", User.path().toUtf8());
        qputenv("BRUSHWELL_SHARED_DATA", User.path().toUtf8());
        UserFolder = User.path() + '/';
        GetOptions()->UserFolderAllowed = true;
        {
            auto dict = MakeDictionary({
                {u"你好"_qs, u"你好"_qs, QStringLiteral("ni3 hao3"), QStringLiteral("nei5 hou2"), {Def("hello")}},
                {u"中国"_qs, u"中國"_qs, QStringLiteral("Zhong1 guo2"), QStringLiteral("jung1 gwok3"),
                 {Def("China")}},
            });
            dict->SaveDictionary(false);
        }
        // Called between saving the dictionary and making the form, so that the form does not
        // start with the single objects used while the dictionary was built.
        FreeSingleObjects();
        WriteTextFileLines(User.filePath(QStringLiteral("Brushwell.ini")),
                           {QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                            QStringLiteral("Application=1"), QStringLiteral("[Help]"),
                            QStringLiteral("ShowWelcomeScreen=0"), QStringLiteral("[Data]"),
                            QStringLiteral("SaveToShared=0")});
        // The caller owns the returned target; Target only keeps a raw pointer to the latest one,
        // overwritten each time the factory runs. The lambda captures this, so main clears the
        // factory at the end.
        SetTargetAppFactory([this](int kind) {
            auto target = std::make_unique<TRecordingTarget>(kind);
            target->Connected = true;
            Target = target.get();
            return target;
        });
        Form = std::make_unique<TMainForm>();
    }

    // Leaves exactly one row, built by hand so that no lookup is involved. The sense number 1 in
    // Senses matches the link "1" in Main.
    void SelectRow()
    {
        Form->ClearResults();
        TResultRow row;
        row.Id = 1;
        row.Chars = u"你好［你好］"_qs;
        row.Rom = QStringLiteral("ni3 hao3");
        row.Main = QStringLiteral("<a href=\"1\">hello; how do you do; greetings to you all</a></b>");
        row.Senses = {{1, QStringLiteral("hello; how do you do; greetings to you all"), true}};
        Form->ResultRows->AppendRows({row});
        Form->SelectResultRow(0);
        Form->ChooseResultSenses(0, [&](TResultSenses& senses) { senses = row.Senses; });
    }

    // Declared before Form, hence destroyed after it: the folder outlives the window that uses it.
    QTemporaryDir User;
    TRecordingTarget* Target = nullptr;
    std::unique_ptr<TMainForm> Form;
};

// Built on the first call, which must come after the QApplication exists because the constructor
// makes a widget.
TInsertWindow& Window()
{
    static TInsertWindow window;
    return window;
}

void BM_InsertAnnotatedWordIntoTarget(benchmark::State& state)
{
    TInsertWindow& w = Window();
    w.Form->SetTargetApp(tkMSWord);
    TBWOptions* options = GetOptions();
    options->SetInsertChinese(true);
    options->SetInsertRomanization(true);
    options->SetInsertDef1(true);
    for (auto _ : state) {
        // Selecting the row and emptying the recordings stay untimed, and no iteration sees what
        // an earlier one recorded.
        state.PauseTiming();
        w.SelectRow();
        w.Target->Calls.clear();
        w.Target->Committed.clear();
        state.ResumeTiming();
        w.Form->InsertSelectedWord();
        benchmark::DoNotOptimize(w.Target->Committed);
    }
    // The rate is inverted to seconds per iteration: 1000 insertions in 0.02 s are 50,000 per
    // second, inverted 0.00002 s, or 20 us.
    state.counters["us"] = benchmark::Counter(double(state.iterations()),
                                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_InsertAnnotatedWordIntoTarget)->Unit(benchmark::kMicrosecond);

// The own document of about a hundred pages, filled once.
void PrepareOwnDocument(TInsertWindow& w)
{
    // The library may call a benchmark function several times while it settles the iteration
    // count, and two benchmarks share this document; the flag keeps it from being filled again.
    static bool filled = false;
    if (filled)
        return;
    filled = true;
    // Selected before GetCurrentDocument, so that the document filled is the one current under the
    // own editor.
    w.Form->SetTargetApp(tkOwnEditor);
    TBWDocument* document = GetCurrentDocument();
    BenchDocument::FillBenchDocument(*document);
    document->RestorePoints.SetEnabled(true);
}

void BM_AddRestorePointOf100Pages(benchmark::State& state)
{
    TInsertWindow& w = Window();
    PrepareOwnDocument(w);
    TBWDocument* document = GetCurrentDocument();
    for (auto _ : state)
        document->AddRestorePoint();
    state.counters["words"] = double(document->Words.Count());
}
BENCHMARK(BM_AddRestorePointOf100Pages)->Unit(benchmark::kMillisecond);

void BM_InsertIntoOwnDocumentOf100Pages(benchmark::State& state)
{
    TInsertWindow& w = Window();
    PrepareOwnDocument(w);
    // Needed although PrepareOwnDocument selects the same target: that function returns early once
    // filled, and the Word benchmark may have switched the target since.
    w.Form->SetTargetApp(tkOwnEditor);
    for (auto _ : state) {
        state.PauseTiming();
        w.SelectRow();
        state.ResumeTiming();
        w.Form->InsertSelectedWord();
    }
    // Read after the loop, which takes no inserted word out again, so the count includes what the
    // iterations added.
    state.counters["words"] = double(GetCurrentDocument()->Words.Count());
}
BENCHMARK(BM_InsertIntoOwnDocumentOf100Pages)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    // Set before the QApplication is constructed, since Qt picks its platform plugin there.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The static window is destroyed only after main returns, when app is gone, so its widgets are
    // freed here. If a filter ran no benchmark, this call builds the window first.
    Window().Form.reset();
    SetTargetAppFactory({});
    FreeSingleObjects();
    return 0;
}
