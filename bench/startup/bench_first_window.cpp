// Start-up as the user meets it, with the shipped data (build/share/Brushwell
// or BRUSHWELL_SHARED_DATA), offscreen.
// - BM_ProgramToFirstWindow: the program started until its main window is
//   drawn (it says so with BRUSHWELL_STARTUP_TIME=1), and in turn a minimal
//   Qt window started until it is drawn, the peer. A loaded machine slows
//   both alike: program_per_peer is the figure to read.
// - BM_FirstLookup: a window started as the program starts it, drawn, then
//   "n" typed into its search box on the headword page, which switches to
//   the Pinyin page and positions it. Typed after the window had a moment
//   (/1000: a second, as a user would) or at once (/0: the worst a look-up
//   can wait, what the first look-up cost before the window built anything
//   in the background).
// Each run is a process of its own; counters are medians in ms.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "bench/chardata/BuiltCharData.h"
#include "dictionary/dialogs/DictionaryUi.h"
#include "editor/window/EditorServices.h"
#include "platform/files/TextFile.h"
#include "platform/fonts/FontSubstitutes.h"
#include "shell/Main.h"
#include "shell/startup/FirstPaint.h"
#include "shell/startup/SingleObjects.h"

namespace {

const char* const PeerMode = "--peer-window";
const char* const LookupMode = "--first-lookup";

QString SharedData()
{
    return BuiltFile("BRUSHWELL_SHARED_DATA", QStringLiteral("share/Brushwell"));
}

double Median(QList<double> values)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// A user folder of its own for each start: settings that ask nothing at
// start (no word processor question, no welcome).
struct TUserFolder {
    TUserFolder()
    {
        WriteTextFileLines(Dir.filePath(QStringLiteral("Brushwell.ini")),
                           {QStringLiteral("[Target Application]"), QStringLiteral("TargetAppPrompted=1"),
                            QStringLiteral("Application=3"), QStringLiteral("[Help]"),
                            QStringLiteral("ShowWelcomeScreen=0")});
    }
    QTemporaryDir Dir;
};

// Starts a program and waits until its error output holds the marker;
// gives the milliseconds from the start to the marker, or -1. The text
// after the marker's line is left in after.
double StartUntil(const QString& program, const QStringList& arguments, const QByteArray& marker,
                  QProcess& process, QByteArray* after = nullptr)
{
    TUserFolder user;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("BRUSHWELL_SHARED_DATA"), SharedData());
    environment.insert(QStringLiteral("BRUSHWELL_DATA_HOME"), user.Dir.path());
    environment.insert(QStringLiteral("BRUSHWELL_STARTUP_TIME"), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    process.setReadChannel(QProcess::StandardError);
    QElapsedTimer clock;
    clock.start();
    process.start(program, arguments);
    QByteArray seen;
    while (process.waitForReadyRead(60000)) {
        seen += process.readAllStandardError();
        const qsizetype at = seen.indexOf(marker);
        if (at >= 0 && seen.indexOf('\n', at) >= 0) {
            const double ms = double(clock.nsecsElapsed()) / 1e6;
            if (after)
                *after = seen.mid(at + marker.size());
            return ms;
        }
    }
    std::fprintf(stderr, "%s gave no \"%s\": %s\n", qPrintable(program), marker.constData(), seen.constData());
    return -1;
}

// Ends a started program (this benchmark's own child) and waits for it.
void EndChild(QProcess& process)
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(10000);
    }
}

double StartProgram()
{
    QProcess process;
    const double ms = StartUntil(QCoreApplication::applicationDirPath() + QStringLiteral("/../shell/brushwell"), {},
                                 "main window shown", process);
    EndChild(process);
    return ms;
}

double StartPeer()
{
    QProcess process;
    const double ms = StartUntil(QCoreApplication::applicationFilePath(), {QString::fromLatin1(PeerMode)}, "drawn",
                                 process);
    EndChild(process);
    return ms;
}

void BM_ProgramToFirstWindow(benchmark::State& state)
{
    if (!QFile::exists(SharedData() + QStringLiteral("/MainDict.bw1"))) {
        state.SkipWithError("no shipped dictionary: build the data step or set BRUSHWELL_SHARED_DATA");
        return;
    }
    // One start each first, so that both find their files in the cache.
    StartPeer();
    StartProgram();
    QList<double> program, peer;
    for (auto _ : state) {
        peer << StartPeer();
        program << StartProgram();
    }
    state.counters["program_ms"] = Median(program);
    state.counters["peer_ms"] = Median(peer);
    state.counters["program_per_peer"] = Median(program) / Median(peer);
}
BENCHMARK(BM_ProgramToFirstWindow)->Unit(benchmark::kMillisecond)->Iterations(7);

void BM_FirstLookup(benchmark::State& state)
{
    if (!QFile::exists(SharedData() + QStringLiteral("/MainDict.bw1"))) {
        state.SkipWithError("no shipped dictionary: build the data step or set BRUSHWELL_SHARED_DATA");
        return;
    }
    QList<double> lookups;
    for (auto _ : state) {
        QProcess process;
        QByteArray after;
        const double started = StartUntil(QCoreApplication::applicationFilePath(),
                                         {QString::fromLatin1(LookupMode), QString::number(state.range(0))},
                                         "looked up in", process, &after);
        EndChild(process);
        if (started < 0) {
            state.SkipWithError("the look-up process gave no figure");
            return;
        }
        lookups << after.trimmed().split(' ').value(0).toDouble();
    }
    state.counters["lookup_ms"] = Median(lookups);
}
BENCHMARK(BM_FirstLookup)->Arg(1000)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(5);

// The peer: a window and nothing else.
int RunPeerWindow(int argc, char** argv)
{
    QApplication app(argc, argv);
    QWidget window;
    window.resize(800, 600);
    window.show();
    WhenFirstDrawn(&window, [] {
        std::fprintf(stderr, "drawn\n");
        std::fflush(stderr);
        QCoreApplication::quit();
    });
    return QApplication::exec();
}

// Types one key into the search box, as the keyboard would.
void TypeKey(QWidget* box, Qt::Key key, const QString& text)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(box, &release);
}

// The program's start up to its drawn window (as shell/main.cpp makes it),
// then the first look-up after the pause given.
int RunFirstLookup(int argc, char** argv)
{
    const int pause = std::atoi(argv[2]);
    QApplication app(argc, argv);
    InstallDictionaryUi();
    InstallFontSubstitutes();
    InstallDocEditorServices();
    auto form = std::make_unique<TMainForm>();
    form->show();
    TMainForm* window = form.get();
    WhenFirstDrawn(window, [window, pause] {
        QTimer::singleShot(pause, window, [window] {
            QElapsedTimer clock;
            clock.start();
            TypeKey(window->edtSearchText, Qt::Key_N, QStringLiteral("n"));
            std::fprintf(stderr, "looked up in %.2f ms\n", double(clock.nsecsElapsed()) / 1e6);
            std::fflush(stderr);
            QCoreApplication::quit();
        });
    });
    const int result = QApplication::exec();
    form.reset();
    FreeSingleObjects();
    return result;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc >= 2 && std::string(argv[1]) == PeerMode)
        return RunPeerWindow(argc, argv);
    if (argc >= 3 && std::string(argv[1]) == LookupMode)
        return RunFirstLookup(argc, argv);
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
