// The exports of the benchmark document: the DOCX package (and, apart, how
// long writing its parts as a level-9 deflated zip takes) and the XHTML page.
#include <benchmark/benchmark.h>

#include "bench/document/DocumentBenchMain.h"
#include "bench/document/ExportBenchDocument.h"
#include "platform/files/ZipArchive.h"

namespace {

void BM_ExportDocx(benchmark::State& state)
{
    TBWDocument& doc = ExportBenchDocument();
    const QString path = ExportBenchPath(QStringLiteral("bench.docx"));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.ExportDocx(path, ColorUnset, -1));
    state.counters["words"] = doc.Words.Count();
}
BENCHMARK(BM_ExportDocx)->Unit(benchmark::kMillisecond);

// The zip share of the export: the parts of one export written again.
void BM_DocxZipLevel9(benchmark::State& state)
{
    TBWDocument& doc = ExportBenchDocument();
    const QString path = ExportBenchPath(QStringLiteral("parts.docx"));
    doc.ExportDocx(path, ColorUnset, -1);
    TZipReader reader;
    reader.Open(path);
    QList<TZipMember> members;
    for (int i = 0; i < reader.MemberNames().size(); ++i) {
        TZipMember member{reader.MemberNames()[i], {}};
        reader.ReadMember(i, member.Data, qint64(1) << 30);
        members.append(member);
    }
    reader.Close();
    QString error;
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteZipArchive(ExportBenchPath(QStringLiteral("zip.docx")), members, error));
    state.counters["document_xml_MB"] = members.size() > 3 ? members[3].Data.size() / 1e6 : 0;
}
BENCHMARK(BM_DocxZipLevel9)->Unit(benchmark::kMillisecond);

void BM_ExportHtml(benchmark::State& state)
{
    TBWDocument& doc = ExportBenchDocument();
    const QString path = ExportBenchPath(QStringLiteral("bench.html"));
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.ExportHtml(path, 0, ColorUnset, doc.Words.Count() - 1));
}
BENCHMARK(BM_ExportHtml)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, FreeExportBenchDocument);
}
