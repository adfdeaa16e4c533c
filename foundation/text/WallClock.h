#pragma once
// The date and time of the wall clock, for what carries it in a name (the
// stamp of DateTimeToFileStamp in proposed file names). Tests set it, so
// that a name is known in advance.
#include <QDateTime>
#include <functional>

// The local date and time now.
QDateTime WallClockNow();

// Tests set the time; an empty function restores the system clock.
void SetWallClock(std::function<QDateTime()> clock);
