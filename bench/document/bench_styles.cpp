// Paragraph styles at the size of a long book: 100,000 words in 5,000
// paragraphs, 500 of them with their own override record. Normalising the
// paragraphs runs before every layout; the layout asks for the three
// effective fonts word by word; auto-format runs on imported text.
#include <benchmark/benchmark.h>

#include "bench/document/DocumentBenchMain.h"
#include "dictionary/DictionaryClass.h"
#include "document/BWDocuments.h"
#include "foundation/Global.h"
#include "foundation/settings/Options.h"

namespace {

constexpr int ParagraphCount = 5000;
constexpr int WordsPerParagraph = 20;
constexpr int OverrideEvery = 10;   // 500 overrides

// A book: every paragraph on one of the nine styles, every tenth with an
// override, some bold, italic and reference words and some font overrides.
void FillBook(TBWDocument& doc)
{
    doc.ResetToNew();
    doc.SetChineseMain(1);
    doc.SetRomanization1(rsPinyinMarks);
    for (int p = 0; p < ParagraphCount; ++p) {
        for (int w = 0; w < WordsPerParagraph; ++w) {
            auto* word = new TBWWord(&doc.Words, nullptr);
            word->SetSimplified(QStringLiteral(u"中文"));
            word->SetMandarinReading(QStringLiteral("zhong1 wen2"));
            word->SetDefinition(1, QStringLiteral("Chinese"));
            word->SetBold(w % 7 == 0);
            word->SetItalic(w % 11 == 0);
            word->SetIsReference(w % 13 == 0);
            if (w % 17 == 0) {
                word->Data.FontRom.Edit([](TBWFont& f) { f.InUse = true; f.Size = 9; });
            }
            word->StoreParStyleIndex(p % 9);
            word->SetEndParagraph(w == WordsPerParagraph - 1);
            doc.Words.Add(word);
        }
    }
    for (int p = 0; p < ParagraphCount; p += OverrideEvery)
        doc.EnsureParOverride(p * WordsPerParagraph);
    doc.NormalizeParagraphs();
}

// Imported text: plain paragraphs of many shapes, as auto-format meets
// them (a title, body text, short lines before body text, bullet lists,
// numbered lists, single numbered notes and star footnotes).
void FillImport(TBWDocument& doc)
{
    doc.ResetToNew();
    doc.SetChineseMain(1);
    for (int p = 0; p < ParagraphCount; ++p) {
        const int shape = p % 25;
        const int words = shape == 5 ? 4 : WordsPerParagraph;
        for (int w = 0; w < words; ++w) {
            auto* word = new TBWWord(&doc.Words, nullptr);
            word->SetSimplified(QStringLiteral(u"中文"));
            if (w == 0 && shape >= 10 && shape < 13)
                word->SetLeadingText(QStringLiteral(u"\u2022"));
            if (w == 0 && ((shape >= 15 && shape < 18) || shape == 20)) {
                word->SetSimplified(QString::number(shape));
                word->SetTrailingText(QStringLiteral("."));
            }
            if (w == 0 && shape == 21) {
                word->SetSimplified(QStringLiteral("3"));
                word->SetSuperscript(true);
            }
            if (w == 0 && shape == 22)
                word->SetLeadingText(QStringLiteral("*"));
            if (w == 3 && shape == 7)
                word->SetTrailingText(QStringLiteral("*"));
            word->SetEndParagraph(w == words - 1);
            doc.Words.Add(word);
        }
    }
}

void BM_NormalizeParagraphs(benchmark::State& state)
{
    TBWDocument* doc = GetCurrentDocument();
    FillBook(*doc);
    for (auto _ : state)
        doc->NormalizeParagraphs();
    state.SetItemsProcessed(state.iterations() * doc->Words.Count());
}
BENCHMARK(BM_NormalizeParagraphs)->Unit(benchmark::kMillisecond);

void BM_EffectiveFonts(benchmark::State& state)
{
    TBWDocument* doc = GetCurrentDocument();
    FillBook(*doc);
    TBWFont chinese, rom, def;
    for (auto _ : state) {
        for (int i = 0; i < doc->Words.Count(); ++i) {
            doc->GetWordChineseFont(i, true, chinese);
            doc->GetWordRomFont(i, rom);
            doc->GetWordDefFont(i, def);
            benchmark::DoNotOptimize(chinese.Size + rom.Size + def.Size);
        }
    }
    state.SetItemsProcessed(state.iterations() * doc->Words.Count());
}
BENCHMARK(BM_EffectiveFonts)->Unit(benchmark::kMillisecond);

void BM_AutoFormat(benchmark::State& state)
{
    TBWDocument* doc = GetCurrentDocument();
    for (auto _ : state) {
        state.PauseTiming();
        FillImport(*doc);
        state.ResumeTiming();
        doc->AutoFormat(0);
    }
}
BENCHMARK(BM_AutoFormat)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv);
}
