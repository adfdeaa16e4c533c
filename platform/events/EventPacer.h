#pragma once
// Keeping the window alive during a long operation on the user-interface
// thread: pending events (a Cancel click, repaints) run now and then, but
// not so often that handling them slows the work down.
#include <QElapsedTimer>

class TEventPacer {
public:
    static constexpr int DefaultIntervalMs = 50;
    explicit TEventPacer(int IntervalMs = DefaultIntervalMs) : m_interval(IntervalMs) {}

    // Runs the pending events when none ran in the last interval (always
    // on the first call); true when they ran.
    bool ProcessEventsIfDue();
    // Starts a new interval and runs the pending events now.
    void ProcessEventsNow();

private:
    QElapsedTimer m_timer;
    int m_interval;
};
