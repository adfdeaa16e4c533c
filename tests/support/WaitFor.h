#pragma once
// Waiting for something another process or the X server does, for test
// programs that do not link Qt Test: the event loop runs in the meantime.
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QThread>

// Whether condition held within ms milliseconds.
template <typename TCondition>
bool WaitFor(TCondition condition, int ms)
{
    const QDeadlineTimer deadline(ms);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

// Lets the other side (a window manager, the windows) answer for a while,
// the event loop running.
inline void Settle(int ms = 400)
{
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}
