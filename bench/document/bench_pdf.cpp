// The PDF export of the benchmark document (about a hundred pages, no
// progress window, the pass that adds outlines, destinations and links
// included), and once, for comparison, LibreOffice converting our DOCX
// export of the same document to PDF (the whole soffice process, started
// with a fresh private profile as a user's first conversion would be).
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "bench/document/DocumentBenchMain.h"
#include "bench/document/ExportBenchDocument.h"
#include "tests/support/LibreOfficeRun.h"

namespace {

// The benchmark document with its bookmarks and links exported.
TBWDocument& Document()
{
    TBWDocument& doc = ExportBenchDocument();
    doc.ExportLinks = true;
    return doc;
}

void BM_ExportPdf(benchmark::State& state)
{
    TBWDocument& doc = Document();
    const QString path = ExportBenchPath(QStringLiteral("bench.pdf"));
    for (auto _ : state)
        if (!doc.ExportPdf(path, false, false, ColorUnset))
            state.SkipWithError("the export failed");
    const int pages = doc.GetPageCount();
    state.counters["pages"] = pages;
    state.counters["s_per_page"] =
        benchmark::Counter(pages, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ExportPdf)->Unit(benchmark::kMillisecond)->UseRealTime();

// LibreOffice's conversion of our DOCX of the same document, timed once.
void BM_LibreOfficeDocxToPdf(benchmark::State& state)
{
    TBWDocument& doc = Document();
    const QString docx = ExportBenchPath(QStringLiteral("lo.docx"));
    if (!doc.ExportDocx(docx, ColorUnset, -1)) {
        state.SkipWithError("the DOCX export failed");
        return;
    }
    for (auto _ : state) {
        QTemporaryDir out;
        QString error;
        if (!ConvertWithLibreOffice({docx}, QStringLiteral("pdf"), out.path(), error, 900000))
            state.SkipWithError(qPrintable(error));
    }
}
BENCHMARK(BM_LibreOfficeDocxToPdf)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeExportBenchDocument);
}
