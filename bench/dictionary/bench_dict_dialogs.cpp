// The Dictionary Settings and Dictionary Summary dialogs over a dictionary
// the size of the shipped one (120,000 entries, 350,000 definitions in two
// languages, with parts of speech, categories and user flags), offscreen:
// opening the settings (label counts over all definitions, the four grids
// filled), filling the summary, and the changes the settings apply to the
// dictionary at once.
#include <QApplication>
#include <benchmark/benchmark.h>

#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictSettingsForm.h"
#include "dictionary/dialogs/DictSummaryForm.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "foundation/settings/Options.h"

namespace {

constexpr int BenchEntries = 120000;

QStringList NumberedLabels(const QString& name, int count)
{
    QStringList labels{QStringLiteral("- (-)=0")};
    for (int id = 1; id <= count; ++id)
        labels.append(QStringLiteral("%1 %2 (%3%2)=%2").arg(name).arg(id).arg(name.left(3)));
    return labels;
}

void FillDictionary(TDictionary& dict)
{
    dict.Languages = {QStringLiteral("English=1"), QStringLiteral("Deutsch=2")};
    dict.PartsOfSpeech = NumberedLabels(QStringLiteral("part"), 40);
    dict.Categories = NumberedLabels(QStringLiteral("category"), 60);
    for (int i = 0; i < BenchEntries; ++i) {
        TChinWordData word;
        word.Simplified = QString(QChar(0x4E00 + i % 20000)) + QChar(0x4E00 + (i / 20000) * 7);
        word.Traditional = word.Simplified;
        word.Pinyin = QStringLiteral("zhong1 guo%1").arg(i % 5 + 1);
        word.Cantonese = QStringLiteral("zung1 gwok%1").arg(i % 6 + 1);
        TDefsDataArray defs;
        const int count = i < 110000 ? 3 : 2;   // 350,000 in all
        for (int d = 0; d < count; ++d) {
            TDefsData def;
            def.Text = QStringLiteral("a meaning of entry %1, sense %2").arg(i).arg(d);
            def.Language = quint8(d == 2 ? 2 : 1);
            def.PartOfSpeech = quint8((i + d) % 41);
            def.Category = quint8(i % 61);
            def.DefFlags = quint8(i % 7 == 0 ? dfUserFlag1 : i % 11 == 0 ? dfUserFlag2 : 0);
            defs.append(def);
        }
        dict.StoreWord(-1, word, 1, false, 0, defs);
    }
    dict.RebuildRecordIndex(dict.GetEntryCount(), 0);
}

TDictionary& BenchDictionary()
{
    static bool filled = false;
    if (!filled) {
        FillDictionary(*GetDictionary());
        filled = true;
    }
    return *GetDictionary();
}

void BM_OpenDictSettings(benchmark::State& state)
{
    TDictionary& dict = BenchDictionary();
    TfrmDictSettings* form = GetDictSettingsForm();
    for (auto _ : state)
        form->LoadForm(dict.Languages, dict.PartsOfSpeech, dict.Categories, 0, 2);
}
BENCHMARK(BM_OpenDictSettings)->Unit(benchmark::kMillisecond);

void BM_FillDictSummary(benchmark::State& state)
{
    BenchDictionary();
    TfrmDictSummary* form = GetDictSummaryForm();
    for (auto _ : state)
        form->FillSummary();
}
BENCHMARK(BM_FillDictSummary)->Unit(benchmark::kMillisecond);

// Re-assigning one part of speech in all languages and back: the longest
// of the changes the settings dialog makes at once.
void BM_ReassignPartOfSpeech(benchmark::State& state)
{
    TDictionary& dict = BenchDictionary();
    for (auto _ : state) {
        dict.ReplacePartOfSpeech(3, 200, 0);
        dict.ReplacePartOfSpeech(200, 3, 0);
    }
}
BENCHMARK(BM_ReassignPartOfSpeech)->Unit(benchmark::kMillisecond);

void BM_ClearUserFlag(benchmark::State& state)
{
    TDictionary& dict = BenchDictionary();
    for (auto _ : state)
        dict.ClearUserFlag(2, 0);
}
BENCHMARK(BM_ClearUserFlag)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeDictSettingsForm();
    FreeDictSummaryForm();
    FreeDictionary();
    FreeOptions();
    return 0;
}
