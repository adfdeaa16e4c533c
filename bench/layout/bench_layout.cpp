// Layout of the benchmark document: measuring every word on a fresh
// document (cold measure cache) and breaking the lines for the page; one
// changed word laid out again; one line placed on a 96-dpi drawing canvas.
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "document/layout/LayoutUnits.h"
#include "platform/canvas/QtCanvas.h"

namespace {

void LayOut(TBWDocument& Doc, bool All)
{
    Doc.LayoutDocument(All, -1, 1, nullptr, 1.0f, true, false);
    Doc.Paginate(0, false, 1);
}

// The pages the lines fill without pagination's rules (no notes, no
// keeps): their heights and gaps over the page's text height.
int EstimatedPages(const TBWDocument& Doc)
{
    const int textHeight = PointsToLayout(Doc.GetPageHeight()) - PointsToLayout(Doc.PageLayout.MarginTop) -
                           PointsToLayout(Doc.PageLayout.MarginBottom);
    qint64 total = 0;
    for (const TBWLineData& line : Doc.Lines)
        total += GetLineHeight(line) + line.SpaceAbove + line.SpaceBelow;
    return textHeight > 0 ? int((total + textHeight - 1) / textHeight) : 0;
}

void BM_LayoutFreshDocument(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        auto doc = std::make_unique<TBWDocument>();
        BenchDocument::FillBenchDocument(*doc);
        state.ResumeTiming();
        LayOut(*doc, true);
        state.PauseTiming();
        state.counters["words"] = doc->Words.Count();
        state.counters["lines"] = doc->Lines.size();
        state.counters["pages"] = doc->GetPageCount();
        state.counters["pages_est"] = EstimatedPages(*doc);
        doc.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LayoutFreshDocument)->Unit(benchmark::kMillisecond);

// Freed in main before the application goes.
std::unique_ptr<TBWDocument> laidOut;

TBWDocument& LaidOutDocument()
{
    std::unique_ptr<TBWDocument>& doc = laidOut;
    if (!doc) {
        doc = std::make_unique<TBWDocument>();
        BenchDocument::FillBenchDocument(*doc);
        LayOut(*doc, true);
    }
    return *doc;
}

void BM_LayoutOneWordChanged(benchmark::State& state)
{
    TBWDocument& doc = LaidOutDocument();
    TBWWord* word = doc.Words[doc.Words.Count() / 2];
    const QString texts[] = {QStringLiteral("\u4E2D\u56FD"), QStringLiteral("\u4E2D\u56FD\u4EBA")};
    int n = 0;
    for (auto _ : state) {
        word->SetSimplified(texts[n++ % 2]);
        LayOut(doc, false);
    }
}
BENCHMARK(BM_LayoutOneWordChanged)->Unit(benchmark::kMillisecond);

void BM_JustifyLine(benchmark::State& state)
{
    TBWDocument& doc = LaidOutDocument();
    TQtCanvas canvas(96);
    const int line = int(doc.Lines.size() / 2);
    for (auto _ : state)
        doc.JustifyLine(line, canvas, 1.0f, false, false);
}
BENCHMARK(BM_JustifyLine)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, [] { laidOut.reset(); });
}
