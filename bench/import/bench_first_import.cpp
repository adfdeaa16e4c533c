// The import a user waits for: the first one in a fresh process, and the
// memory a whole book takes. Each figure comes from a process of its own
// (the program runs itself), with the shipped data loaded
// (tools/make-data.sh) and the manual-page corpus
// (tools/make-bench-corpus.sh, or the file BW_BENCH_CORPUS names):
// - the first megabyte imported once (ImportText and RefreshAllWordFields,
//   as BM_ImportEndToEnd of bench_text_import), then again in the same
//   process, in CJK characters per second, and the ratio of the two;
// - the whole corpus imported once: the peak resident memory (VmHWM) with
//   the loaded data, the data and the text alone, the bytes per word beyond
//   them, and the time to free the document.
// Before the import the process segments a short text, so that the
// dictionary's look-up tables, which the program builds at start, are no
// part of the import's figure.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <sys/resource.h>

#include "bench/import/ImportBench.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "document/Document.h"

namespace {

// A field of /proc/self/status in kB ("VmHWM", "VmRSS").
qint64 StatusKilobytes(const char* Field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(Field) + ':';
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(key.size()).trimmed().split(' ').value(0).toLongLong();
    return -1;
}

double Mib(qint64 Kilobytes) { return double(Kilobytes) / 1024.0; }

// Pages the process has touched for the first time so far.
long PageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

double ImportSeconds(const QString& Text)
{
    TBWDocument& doc = bench::NewImportDocument();
    QElapsedTimer timer;
    timer.start();
    doc.ImportText(Text, wdIgnoreAuto);
    doc.RefreshAllWordFields();
    return double(timer.nsecsElapsed()) / 1e9;
}

// The look-up tables the program builds at start, built by a short import.
void WarmUp()
{
    ImportSeconds(QStringLiteral("中华人民共和国成立了。我们学习汉语和广东话，他说：“你好！”"));
    FreeDocuments();
}

int FirstMegabyte()
{
    const QString text = bench::CorpusMegabyte();
    const double cjk = double(bench::CountCjk(text));
    WarmUp();
    const long faults = PageFaults();
    const double first = ImportSeconds(text);
    const long firstFaults = PageFaults() - faults;
    FreeDocuments();
    const double again = ImportSeconds(text);
    const long againFaults = PageFaults() - faults - firstFaults;
    std::printf("first import of 1 MB (%.0f CJK): %.3f s, %.2f M CJK/s, %ld page faults\n", cjk, first,
                cjk / first / 1e6, firstFaults);
    std::printf("same import repeated: %.3f s, %.2f M CJK/s, %ld page faults; first / repeated %.2f\n", again,
                cjk / again / 1e6, againFaults, first / again);
    return 0;
}

int WholeCorpus()
{
    const QString path =
        bench::PathFromEnvironment("BW_BENCH_CORPUS", bench::BuildFolder() + "/bench-corpus/corpus.txt");
    // The text as the import gets it, already in memory: the figures are
    // those of the import, not of reading the file.
    const QString text = QString::fromUtf8(
        bench::ReadRequiredFile(path, "the manual-page corpus (tools/make-bench-corpus.sh)"));
    WarmUp();
    const qint64 data = StatusKilobytes("VmHWM");
    const double seconds = ImportSeconds(text);
    const qint64 peak = StatusKilobytes("VmHWM");
    const qint64 kept = StatusKilobytes("VmRSS");
    const int words = GetCurrentDocument()->Words.Count();
    QElapsedTimer timer;
    timer.start();
    FreeDocuments();
    const double freeing = double(timer.nsecsElapsed()) / 1e6;
    std::printf("whole corpus (%lld characters, %d words) imported in %.2f s\n", qint64(text.size()), words, seconds);
    std::printf("peak memory %.0f MiB, of which the loaded data and the text %.0f MiB; %.0f bytes per word\n",
                Mib(peak), Mib(data), double(peak - data) * 1024.0 / qMax(words, 1));
    std::printf("resident after the import %.0f MiB; freeing the document: %.1f ms\n", Mib(kept), freeing);
    return 0;
}

int RunChild(const QString& Mode)
{
    QTemporaryDir user;
    if (!bench::LoadShippedData(user.path()))
        return 1;
    const int result = Mode == u"--first-megabyte" ? FirstMegabyte() : WholeCorpus();
    std::fflush(stdout);
    bench::FreeShippedData();
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    InstallDictionaryUi();
    const QStringList args = app.arguments();
    if (args.size() > 1)
        return RunChild(args[1]);
    for (const char* mode : {"--first-megabyte", "--whole-corpus"}) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(app.applicationFilePath(), {QString::fromLatin1(mode)});
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
