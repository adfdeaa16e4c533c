// The dialogs of the Options command, offscreen.
//
// The Font Details dialog: the first show of a new dialog (the face list
// built from the font database, the form sized to its contents; the first
// run in the process also meets the font database cold), a later show
// (every control loaded again) and the rebuild of the preview that each
// change of a control makes.
#include <benchmark/benchmark.h>

#include "bench/BenchWidgets.h"
#include "foundation/fonts/FontEnumeration.h"
#include "foundation/fonts/FontText.h"
#include "foundation/ui/ChooseFontForm.h"

namespace {

// A romanization font of a numbered scheme, whose preview formats every
// tone digit, and an unset one.
TBWFont RaisedDigitsFont()
{
    TBWFont font;
    font.Name = QStringLiteral("Liberation Serif");
    font.Size = 16;
    font.Color = 0x800000;
    font.ToneColor = 0x0000FF;
    font.ToneNumsColoured = true;
    font.ToneNumsRaised = true;
    return font;
}

TBWFont UnsetFont()
{
    TBWFont font;
    SetFontUnset(font);
    return font;
}

void ShowFor(TfrmChooseFont* form, TBWFont& font)
{
    form->Font = &font;
    form->BaseFont = font;
    form->ScriptKind = 0;
    form->Scheme = rsPinyinDigits;
    form->show();
    form->hide();
}

void BM_FontDetailsFirstShow(benchmark::State& state)
{
    TBWFont font = RaisedDigitsFont();
    for (auto _ : state) {
        FreeChooseFontForm();
        SetFontFamilySource({});   // the face lists built again
        ShowFor(GetChooseFontForm(), font);
    }
}
// Once first, while the font database is cold; then as often as it takes.
BENCHMARK(BM_FontDetailsFirstShow)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontDetailsFirstShow)->Unit(benchmark::kMillisecond);

void BM_FontDetailsLaterShow(benchmark::State& state)
{
    TBWFont fonts[] = {RaisedDigitsFont(), UnsetFont()};
    TfrmChooseFont* form = GetChooseFontForm();
    ShowFor(form, fonts[0]);
    int next = 0;
    for (auto _ : state) {
        ShowFor(form, fonts[next]);
        next = 1 - next;
    }
}
BENCHMARK(BM_FontDetailsLaterShow)->Unit(benchmark::kMicrosecond);

void BM_FontPreviewRebuild(benchmark::State& state)
{
    TBWFont font = RaisedDigitsFont();
    TfrmChooseFont* form = GetChooseFontForm();
    ShowFor(form, font);
    for (auto _ : state)
        form->UpdateFontPreview();
}
BENCHMARK(BM_FontPreviewRebuild)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunWidgetBenchmarks(argc, argv, [] { FreeChooseFontForm(); });
}
