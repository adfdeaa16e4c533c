// The Dictionary Editor, offscreen, on the built character data: opening it
// on an entry with 30 definitions in three languages (filling the grid,
// deriving the forms, laying the window out), and the derivation one
// keystroke runs for a word of ten characters (both readings and the other
// script, rendered).
#include <QApplication>
#include <QLayout>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/chardata/BuiltCharData.h"
#include "dictionary/DictionaryClass.h"
#include "dictionary/dialogs/DictionaryEditor.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "dictionary/dialogs/EntryDefsGrid.h"
#include "dictionary/dialogs/EntryForms.h"
#include "foundation/settings/Options.h"
#include "platform/fonts/FontSubstitutes.h"

namespace {

// BM_OpenEntryEditor stores one entry in the global dictionary and opens the editor on it again
// and again. BM_KeystrokeDerivation needs neither entry nor window: it drives a TEntryForms
// directly with the same ten characters. Both rely on what main sets up first, and main runs them
// only when the character data is found with no file missing.
const QString TenCharacters = QStringLiteral("中华人民共和国国务院");

int BenchEntry()
{
    // The library may call a benchmark function several times to settle the number of iterations;
    // the entry number is kept so that the word is stored once. 0 means not stored yet.
    static int entry = 0;
    if (entry > 0)
        return entry;
    TDictionary* dict = GetDictionary();
    dict->Languages = {QStringLiteral("English=1"), QStringLiteral("Deutsch=2"), QStringLiteral("Français=3")};
    dict->PartsOfSpeech = {QStringLiteral("- (-)=0"), QStringLiteral("noun (n)=1"), QStringLiteral("verb (v)=2")};
    dict->Categories = {QStringLiteral("- (-)=0"), QStringLiteral("politics (pol)=1")};
    TChinWordData word;
    word.Simplified = TenCharacters;
    word.Traditional = QStringLiteral("中華人民共和國國務院");
    word.Pinyin = QStringLiteral("Zhong1 hua2 Ren2 min2 Gong4 he2 guo2 Guo2 wu4 yuan4");
    word.Cantonese = QStringLiteral("Jung1 wa4 Jan4 man4 Gung6 wo4 gwok3 Gwok3 mou6 jyun2");
    TDefsDataArray defs;
    for (int i = 0; i < 30; ++i) {
        TDefsData def;
        def.Text = QStringLiteral("State Council of the People's Republic, sense %1").arg(i);
        def.Notes = QStringLiteral("a note on sense %1").arg(i);
        // Language and part of speech go round together, ten definitions to each language: sense 4
        // gets language 2 and part of speech 1.
        def.Language = quint8(i % 3 + 1);
        def.PartOfSpeech = quint8(i % 3);
        def.Category = 1;
        defs.append(def);
    }
    dict->StoreWord(-1, word, 0, false, 3, defs);
    dict->RebuildRecordIndex(dict->GetEntryCount(), 0);
    entry = dict->FindLastStoredWord();
    return entry;
}

void BM_OpenEntryEditor(benchmark::State& state)
{
    const int entry = BenchEntry();
    TfrmDictionary* form = GetDictionaryEditor();
    form->Grid->mmiViewDefAll->trigger();
    for (auto _ : state) {
        form->OpenEntry(entry, 0, QString(), QString(), QString(), evMandarinSimplified);
        // Qt leaves a pending layout to the event loop, which does not run here; activating it by
        // hand brings that work into the measured time.
        form->layout()->activate();
    }
    state.counters["definitions"] = double(form->Grid->DefinitionItems().size());
}
BENCHMARK(BM_OpenEntryEditor)->Unit(benchmark::kMillisecond);

void BM_KeystrokeDerivation(benchmark::State& state)
{
    TEntryForms forms;
    forms.View = quint8(state.range(0));
    // The text has to be in the script of the view: the simplified one for evMandarinSimplified,
    // the traditional one for the other view measured.
    const QString typed = forms.View == evMandarinSimplified ? TenCharacters : QStringLiteral("中華人民共和國國務院");
    for (auto _ : state) {
        // Comes before the rendering, which reads the candidates held in forms.
        forms.TypedChanged(typed);
        benchmark::DoNotOptimize(forms.Render(forms.MandCandidates, rsPinyinMarks));
        benchmark::DoNotOptimize(forms.Render(forms.CantCandidates, rsYaleMarks));
        benchmark::DoNotOptimize(forms.Chars(forms.DerivedCandidates()));
    }
}
BENCHMARK(BM_KeystrokeDerivation)->Arg(evMandarinSimplified)->Arg(evCantonese)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    InstallFontSubstitutes();
    TPrintedMessageBox boxes;
    SetMessageBoxHandler(&boxes);
    // The settings go into a folder of their own, never the user's.
    QTemporaryDir user;
    UserFolder = user.path() + u'/';
    // Stays 1 when the character data is not found or not complete, so a run that measured nothing
    // ends with an error code.
    int result = 1;
    if (FindBuiltCharData() && GetCharData()->MissingFiles().isEmpty()) {
        benchmark::Initialize(&argc, argv);
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        result = 0;
    }
    // The editor is a widget, so it has to go while the application object still exists.
    FreeDictionaryEditor();
    FreeDictionary();
    FreeOptions();
    FreeCharData();
    // boxes is local to main, so the handler must not go on pointing to it.
    SetMessageBoxHandler(nullptr);
    return result;
}
