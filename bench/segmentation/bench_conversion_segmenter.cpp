// The conversion's segmenter over real Chinese text with the shipped
// dictionary and pattern tables (build/share/Brushwell/, made by
// tools/make-data.sh): pieces of 100 Chinese characters, the most a
// conversion hands over at once, taken in order from the Chinese characters
// of the manual-page corpus (tools/make-bench-corpus.sh, or the file
// BW_BENCH_CORPUS names), everything between them left out. Segmented as
// the clipboard watch does: simplified source, simplified target with
// Pinyin and English definitions, strict custom segments. One iteration is
// one piece; the pieces are taken in turn.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <array>
#include <cstdio>
#include <vector>

#include "bench/import/ImportBench.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "foundation/text/CharClasses.h"
#include "targets/Targets.h"

namespace {

constexpr int PieceLength = MaxConversionWords;
constexpr int MaxPieces = 2000;

std::vector<QString> Pieces;

void CutPieces(const QString& corpus)
{
    QString piece;
    for (const QChar ch : corpus) {
        if (!IsCjkIdeograph(ch))
            continue;
        piece.append(ch);
        if (piece.size() < PieceLength)
            continue;
        Pieces.push_back(piece);
        piece.clear();
        if (Pieces.size() == MaxPieces)
            return;
    }
}

TBWDocFormat Format(quint8 script, TRomanizationScheme scheme, quint8 language)
{
    TBWDocFormat format;
    format.Script = script;
    format.RomanizationScheme = scheme;
    format.DefinitionLanguage = language;
    return format;
}

const TBWDocFormat Target = Format(1, rsPinyinMarks, 1);
const TBWDocFormat Source = Format(1, rsNone, 0);

int Segment(TWordInfo* words, const QString& piece)
{
    TDummyApp app;
    return app.SegmentForConversion(words, 0, true, false, Target, Source, QString(), QString(), piece);
}

void BM_SegmentForConversion(benchmark::State& state)
{
    std::array<TWordInfo, MaxConversionWords> words;
    size_t next = 0;
    qint64 made = 0;
    for (auto _ : state) {
        made += Segment(words.data(), Pieces[next]);
        next = (next + 1) % Pieces.size();
    }
    state.counters["words_per_piece"] = double(made) / double(state.iterations());
    state.counters["pieces"] = double(Pieces.size());
}
BENCHMARK(BM_SegmentForConversion)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    QTemporaryDir user;
    CutPieces(bench::CorpusMegabyte());
    if (Pieces.empty() || !bench::LoadShippedData(user.path()))
        return 1;
    std::fprintf(stderr, "%d entries, %zu pieces of %d characters\n", GetDictionary()->GetEntryCount(),
                 Pieces.size(), PieceLength);
    // The dictionary builds its headword orders on first use: not part of
    // a conversion.
    std::array<TWordInfo, MaxConversionWords> words;
    Segment(words.data(), Pieces.front());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    bench::FreeShippedData();
    return 0;
}
