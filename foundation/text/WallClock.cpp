/*
 * Reads the time through one shared, replaceable function, falling back to the system clock.
 */
#include "foundation/text/WallClock.h"

namespace {

std::function<QDateTime()>& TestClock()
{
    // Built on first use, so static initialisation order doesn't matter.
    static std::function<QDateTime()> clock;
    return clock;
}

}  // namespace

QDateTime WallClockNow()
{
    return TestClock() ? TestClock()() : QDateTime::currentDateTime();
}

void SetWallClock(std::function<QDateTime()> clock)
{
    TestClock() = std::move(clock);
}
