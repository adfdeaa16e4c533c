// A later start's hand-over through a real local socket, in one process:
// a later instance connects to the running one, sends three arguments and
// disconnects; the running instance receives and decodes them. This is
// all a later start does beyond creating its application object, so it
// bounds how soon a second start can end. Counter: the hand-overs that
// arrived (one per iteration).
#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench/BenchApplication.h"
#include "shell/system/SingleInstance.h"

namespace {

void BM_HandOverThroughALocalSocket(benchmark::State& state)
{
    QTemporaryDir folder;
    TLocalInstance running(folder.path() + QLatin1Char('/'));
    if (running.HandOverToRunningInstance({})) {
        state.SkipWithError("another instance answered under a fresh folder's name");
        return;
    }
    int received = 0;
    QObject::connect(&running, &TSingleInstance::CmdLineReceived, [&received](const QStringList&) { ++received; });
    running.StartReceiving();
    const QStringList arguments{QStringLiteral("/home/user/notes.txt"),
                                QStringLiteral("/home/user/docs/lesson 1.bwdoc"),
                                QStringLiteral("/home/user/docs/lesson 2.bwdoc")};
    for (auto _ : state) {
        TLocalInstance later(folder.path() + QLatin1Char('/'));
        const int before = received;
        if (!later.HandOverToRunningInstance(arguments)) {
            state.SkipWithError("the running instance did not answer");
            break;
        }
        while (received == before)
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        // The served connections go as they would in the program's loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    state.counters["handovers"] = received;
}
BENCHMARK(BM_HandOverThroughALocalSocket)->Unit(benchmark::kMillisecond);

}  // namespace

BW_BENCHMARK_MAIN_WITH_APPLICATION()
