#pragma once
// The clipboard watch's clock: milliseconds of one monotonic timer, so that
// a change of the wall clock never swallows or lets through a copy. The
// watch's LastClipTime holds a reading of it, 0 meaning "never".
#include <QtGlobal>
#include <functional>

// Now, in milliseconds since the timer started; never 0.
qint64 ClipboardClockNow();

// Tests set the time; an empty function restores the timer.
void SetClipboardClock(std::function<qint64()> clock);
