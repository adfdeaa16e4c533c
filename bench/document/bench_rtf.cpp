// The RTF and text copy of the whole benchmark document: kind 0 (annotated
// words as fields) with tone colours on every line, onto a clipboard that
// only keeps what it is given.
#include <benchmark/benchmark.h>
#include <memory>

#include "bench/BenchDocument.h"
#include "bench/document/DocumentBenchMain.h"
#include "platform/desktop/Clipboard.h"

namespace {

class TKeepingClipboard : public TClipboardBackend {
public:
    bool SetText(const QString& text) override
    {
        Text_ = text;
        return true;
    }
    bool SetTextAndRtf(const QString& text, const QByteArray& rtf) override
    {
        Text_ = text;
        Rtf = rtf;
        return true;
    }
    QString Text() override { return Text_; }
    bool HasText() override { return !Text_.isEmpty(); }
    QString Text_;
    QByteArray Rtf;
};

// Freed in main before the application goes.
std::unique_ptr<TBWDocument> document;

TBWDocument& Document()
{
    if (!document) {
        document = std::make_unique<TBWDocument>();
        BenchDocument::FillBenchDocument(*document);
    }
    return *document;
}

// Argument: the copy kind; the second argument 0 switches tone colours off.
void BM_CopyWholeDocumentAsRtf(benchmark::State& state)
{
    TBWDocument& doc = Document();
    const bool tones = state.range(1) != 0;
    doc.OutputToneColorsChin = doc.OutputToneColorsRom = doc.OutputToneColorsDef = tones;
    TKeepingClipboard clipboard;
    SetClipboardBackend(&clipboard);
    for (auto _ : state)
        benchmark::DoNotOptimize(doc.CopyToClipboard(0, doc.Words.Count() - 1, int(state.range(0))));
    SetClipboardBackend(nullptr);
    state.counters["words"] = doc.Words.Count();
    state.counters["rtf_MB"] = clipboard.Rtf.size() / 1e6;
    state.counters["text_chars"] = clipboard.Text_.size();
}
BENCHMARK(BM_CopyWholeDocumentAsRtf)->Args({0, 1})->Args({0, 0})->Args({1, 0})->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return RunDocumentBenchmarks(argc, argv, [] { document.reset(); });
}
