// The options dialog, offscreen, over settings that hold 99 named styles
// (the most the store keeps): creating the dialog, and each opening's
// loading steps: the controls (LoadOptionsPage), the font grid with the nine
// faces in their own fonts (FillFontGrid), the style list (FillStyleNames),
// and the whole load ShowOptionsDialog runs before the dialog shows
// (LoadForm). The settings live in memory over a temporary user folder.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchWidgets.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"
#include "shell/options/OptionsForm.h"

namespace {

constexpr int StoredStyles = 99;

// The settings with the named styles, read as at start; made on first use.
void PrepareSettings()
{
    static QTemporaryDir folder;
    static bool prepared = false;
    if (prepared)
        return;
    prepared = true;
    UserFolder = folder.path() + '/';
    SharedFolder = UserFolder;
    TBWOptions* options = GetOptions();
    options->LoadSettings();
    for (int n = 1; n <= StoredStyles; ++n)
        options->WriteStyle(QStringLiteral("Style number %1").arg(StoredStyles + 1 - n), n % 2 ? 1 : 2, rsPinyinMarks,
                            options->ChineseFonts, options->RomFonts, options->Def1Fonts);
    options->SetStyleName(QStringLiteral("Style number 50"));
}

TfrmOptions* PreparedForm()
{
    PrepareSettings();
    return GetOptionsForm();
}

void BM_OptionsDialogCreate(benchmark::State& state)
{
    PrepareSettings();
    for (auto _ : state) {
        GetOptionsForm();
        FreeOptionsForm();
    }
}
BENCHMARK(BM_OptionsDialogCreate)->Unit(benchmark::kMillisecond);

void BM_OptionsLoadOptionsPage(benchmark::State& state)
{
    TfrmOptions* form = PreparedForm();
    for (auto _ : state)
        form->LoadOptionsPage();
}
BENCHMARK(BM_OptionsLoadOptionsPage)->Unit(benchmark::kMillisecond);

void BM_OptionsFillFontGrid(benchmark::State& state)
{
    TfrmOptions* form = PreparedForm();
    for (auto _ : state)
        form->FillFontGrid();
}
BENCHMARK(BM_OptionsFillFontGrid)->Unit(benchmark::kMillisecond);

void BM_OptionsFillStyleNames(benchmark::State& state)
{
    TfrmOptions* form = PreparedForm();
    for (auto _ : state)
        form->FillStyleNames();
    state.counters["styles"] = double(GetOptions()->GetStyleCount());
}
BENCHMARK(BM_OptionsFillStyleNames)->Unit(benchmark::kMillisecond);

void BM_OptionsDialogLoad(benchmark::State& state)
{
    TfrmOptions* form = PreparedForm();
    for (auto _ : state)
        form->LoadForm(0);
}
BENCHMARK(BM_OptionsDialogLoad)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] {
        FreeOptionsForm();
        FreeOptions();
    });
}
