// Painting the benchmark document: every page in turn drawn with DrawPage
// into a 96-dpi A4 image (each line placed on the image's canvas first);
// s_per_page is the average over all its pages.
#include <QImage>
#include <QPainter>
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "platform/canvas/QtCanvas.h"
#include "platform/values/Rounding.h"

namespace {

// Freed in main before the application goes.
std::unique_ptr<TBWDocument> paginated;

TBWDocument& PaginatedDocument()
{
    if (!paginated) {
        paginated = std::make_unique<TBWDocument>();
        BenchDocument::FillBenchDocument(*paginated);
        paginated->SetPaperSize(3);   // A4
        paginated->SetPortrait(true);
        paginated->LayoutDocument(true, -1, 1, nullptr, 1.0f, true, false);
        paginated->Paginate(0, false, 1);
    }
    return *paginated;
}

void BM_DrawPage(benchmark::State& state)
{
    TBWDocument& doc = PaginatedDocument();
    const int pages = doc.GetPageCount();
    QImage image(RoundHalfEven(doc.GetPageWidth() * 96 / 72), RoundHalfEven(doc.GetPageHeight() * 96 / 72),
                 QImage::Format_RGB32);
    image.setDotsPerMeterX(3780);   // 96 dpi
    image.setDotsPerMeterY(3780);
    for (auto _ : state) {
        for (int page = 1; page <= pages; ++page) {
            image.fill(Qt::white);
            QPainter painter(&image);
            TQtCanvas canvas(&painter);
            doc.DrawPage(canvas, 0, 0, false, doc.OutputMonoColor, page, 0);
            painter.end();
        }
    }
    state.counters["pages"] = pages;
    state.counters["lines"] = doc.Lines.size();
    // Seconds per page, averaged over every page of the document.
    state.counters["s_per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DrawPage)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, [] { paginated.reset(); });
}
