/*
 * Gives the watch its time from a replaceable function if one is set, else from a timer.
 */
#include "shell/clipboard/ClipboardClock.h"

#include <QElapsedTimer>

namespace {

std::function<qint64()>& TestClock()
{
    static std::function<qint64()> clock;
    return clock;
}

}  // namespace

qint64 ClipboardClockNow()
{
    if (TestClock())
        return TestClock()();
    // Started by the first call to get here, which returns about 1; a call 500 ms later returns
    // about 501.
    static const QElapsedTimer timer = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // 0 stands for "never": the first millisecond counts as 1.
    return timer.elapsed() + 1;
}

void SetClipboardClock(std::function<qint64()> clock)
{
    TestClock() = std::move(clock);
}
