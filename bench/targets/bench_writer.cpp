// The Writer target against a headless LibreOffice started as the tests
// start it (a child process, a private profile, ended by its recorded
// process ids):
// - InsertAnnotatedWord of one annotated word: the space check, the RTF
//   build and the transfer into the document;
// - GotoNextWord followed by GetCurrentWord over a line of such words.
// The office's start time is given as the counter "office_start_s" of the
// first benchmark.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <memory>

#ifdef BW_HAS_UNO
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/text/XTextViewCursorSupplier.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "targets/writer/OfficeProcess.h"
#include "targets/writer/OpenOffice3App.h"
#include "targets/writer/uno/OfficeConnection.h"
#include "targets/writer/uno/WriterUno.h"

using namespace css;

namespace {

// One office for the whole run.
struct TBenchOffice {
    QTemporaryDir Dir;
    TOfficeProcess Process;
    double StartSeconds = 0;
    bool Started = false;
    QString Error;

    TBenchOffice()
    {
        QElapsedTimer timer;
        timer.start();
        Started = Process.StartHeadless(Dir.filePath(QStringLiteral("profile")), Error);
        StartSeconds = double(timer.elapsed()) / 1000.0;
    }
};

TBenchOffice& Office()
{
    static TBenchOffice office;
    return office;
}

// A new Writer document with the target connected to it.
struct TBenchDocument {
    TOpenOffice3App Target;
    uno::Reference<util::XCloseable> Closeable;

    TBenchDocument() : Target(Office().Process.Url())
    {
        QString error;
        const uno::Reference<uno::XComponentContext> context = TOfficeConnection(Office().Process.Url()).Connect(error);
        uno::Reference<frame::XComponentLoader> loader(frame::Desktop::create(context), uno::UNO_QUERY_THROW);
        Closeable.set(loader->loadComponentFromURL(rtl::OUString::createFromAscii("private:factory/swriter"),
                                                   rtl::OUString::createFromAscii("_blank"), 0, {}),
                      uno::UNO_QUERY_THROW);
        Target.ConnectTarget(false);
    }
    ~TBenchDocument() { Closeable->close(true); }

    void InsertWord()
    {
        TBWFont font;
        font.Name = QStringLiteral("Noto Sans CJK SC");
        font.Size = 12;
        Target.InsertAnnotatedWord(true, true, false, QStringLiteral("你好"), QStringLiteral("nǐ hǎo"), QString(),
                                   font, font, font, true, true);
    }
};

void BM_InsertAnnotatedWord(benchmark::State& state)
{
    if (!Office().Started) {
        state.SkipWithError(Office().Error.toUtf8().constData());
        return;
    }
    TBenchDocument document;
    for (auto _ : state)
        document.InsertWord();
    state.counters["office_start_s"] = Office().StartSeconds;
}
BENCHMARK(BM_InsertAnnotatedWord)->Iterations(50)->Unit(benchmark::kMillisecond);

void BM_NextAndCurrentWord(benchmark::State& state)
{
    if (!Office().Started) {
        state.SkipWithError(Office().Error.toUtf8().constData());
        return;
    }
    TBenchDocument document;
    for (int i = 0; i < 60; ++i)
        document.InsertWord();
    uno::Reference<text::XTextViewCursorSupplier>(document.Target.Uno()->Controller(), uno::UNO_QUERY_THROW)
        ->getViewCursor()
        ->gotoStart(false);
    TWordInfo info;
    for (auto _ : state) {
        document.Target.GotoNextWord();
        benchmark::DoNotOptimize(document.Target.GetCurrentWord(info));
    }
}
BENCHMARK(BM_NextAndCurrentWord)->Iterations(50)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The office goes by its ids before the UNO context.
    Office().Process.End();
    DisposeLocalUnoContext();
    return 0;
}
#else
int main()
{
    std::fputs("bench_writer: built without the UNO layer (Debian package libreoffice-dev)\n", stderr);
    return 1;
}
#endif
