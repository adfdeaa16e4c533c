// Look-up as you type in the main window, on the model path without
// painting (the window is never shown): building each index list, every
// keystroke of a growing romanization, headword and definition key, the
// Clear command, and the wildcard scans of whole lists. A keystroke is the
// box's change: search, index selection and the entry numbers handed to
// the result list.
//
// It works on the shipped dictionary when the data step has built it
// (build/share/Brushwell/MainDict.bw1, or BRUSHWELL_SHARED_DATA), else on
// the synthetic dictionary of 120,000 entries and 350,000 definitions.
// Counters: ms per step (mean and slowest keystroke).
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "bench/chardata/BuiltCharData.h"
#include "bench/lookup/BenchSearchWindow.h"
#include "bench/dictionary/BenchDictionary.h"
#include "dictionary/DictionaryClass.h"
#include "foundation/settings/Options.h"
#include "platform/files/TextFile.h"
#include "shell/Main.h"
#include "shell/lookup/IndexListModel.h"
#include "shell/startup/SingleObjects.h"

namespace {

// Types the texts one after the other into the box on page, then clears.
// keystroke_ms is the mean of all keystrokes, slowest_ms the mean of the
// keystroke that takes longest on average.
void TypeKeystrokes(benchmark::State& state, int page, const QStringList& texts)
{
    TMainForm& form = *Window().Form;
    form.actSearchClearExecute(nullptr);
    form.pgcWordLists->setCurrentIndex(page);
    QList<double> sums(texts.size(), 0.0);
    int results = 0;
    for (auto _ : state) {
        for (qsizetype i = 0; i < texts.size(); ++i) {
            const auto start = Clock::now();
            form.edtSearchText->setText(texts[i]);
            sums[i] += MillisecondsSince(start);
        }
        results = form.ResultCount();
        form.actSearchClearExecute(nullptr);
    }
    const double runs = double(qMax<qint64>(state.iterations(), 1));
    double total = 0;
    double slowest = 0;
    for (const double sum : sums) {
        total += sum;
        slowest = qMax(slowest, sum / runs);
    }
    state.counters["keystroke_ms"] = total / runs / double(texts.size());
    state.counters["slowest_ms"] = slowest;
    state.counters["results"] = results;
    state.SetLabel(Window().Label);
}

QStringList Growing(const QString& text)
{
    QStringList prefixes;
    for (int n = 1; n <= text.size(); ++n)
        prefixes << text.left(n);
    return prefixes;
}

void BM_TypeRomanization(benchmark::State& state)
{
    TypeKeystrokes(state, pgRom, Growing(QStringLiteral("zhong1")) + Growing(QStringLiteral("ni3hao")));
}
BENCHMARK(BM_TypeRomanization)->Unit(benchmark::kMillisecond);

void BM_TypeHeadword(benchmark::State& state)
{
    TypeKeystrokes(state, pgChar, Growing(u"中华人民共和国"_qs));
}
BENCHMARK(BM_TypeHeadword)->Unit(benchmark::kMillisecond);

void BM_TypeDefinitionKey(benchmark::State& state)
{
    TypeKeystrokes(state, pgDef, Growing(QStringLiteral("Hello")) + Growing(QStringLiteral("Paris")));
}
BENCHMARK(BM_TypeDefinitionKey)->Unit(benchmark::kMillisecond);

void BM_Clear(benchmark::State& state)
{
    TMainForm& form = *Window().Form;
    form.pgcWordLists->setCurrentIndex(pgRom);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        form.edtSearchText->setText(QStringLiteral("zhong"));
        state.ResumeTiming();
        const auto start = Clock::now();
        form.actSearchClearExecute(form.edtSearchText);
        total += MillisecondsSince(start);
    }
    state.counters["clear_ms"] = total / double(qMax<qint64>(state.iterations(), 1));
    state.SetLabel(Window().Label);
}
BENCHMARK(BM_Clear)->Unit(benchmark::kMillisecond);

void BM_BuildIndexList(benchmark::State& state)
{
    TMainForm& form = *Window().Form;
    void (TMainForm::*const builds[])() = {&TMainForm::BuildRomIndexList, &TMainForm::BuildCharIndexList,
                                           &TMainForm::BuildDefIndexList};
    QListView* lists[] = {form.sgRomList, form.sgCharList, form.sgDefList};
    const int which = int(state.range(0));
    for (auto _ : state)
        (form.*builds[which])();
    state.counters["rows"] = form.IndexModel(lists[which])->Count();
    state.SetLabel(Window().Label + (which == 0 ? " (readings)" : which == 1 ? " (headwords)" : " (definitions)"));
}
BENCHMARK(BM_BuildIndexList)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_WildcardScan(benchmark::State& state)
{
    TMainForm& form = *Window().Form;
    const int which = int(state.range(0));
    for (auto _ : state) {
        switch (which) {
        case 0:
            form.WildcardSearchRom(QStringLiteral("*ng*"));
            break;
        case 1:
            form.WildcardSearchChars(u"*国国国*"_qs);
            break;
        default:
            form.WildcardSearchDefs(QStringLiteral("*zzqq*"));
            break;
        }
    }
    state.SetLabel(Window().Label + (which == 0   ? " (readings *ng*, many rows)"
                                    : which == 1 ? " (headwords *国国国*, whole list)"
                                                 : " (definitions *zzqq*, whole list)"));
}
BENCHMARK(BM_WildcardScan)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunWindowBenchmarks(argc, argv);
}
