// Pending events run during long work at most once an interval.
#include <gtest/gtest.h>

#include <QThread>
#include <QTimer>

#include "platform/events/EventPacer.h"

TEST(EventPacerTest, RunsEventsAtFirstAndThenOncePerInterval)
{
    int runs = 0;
    QTimer timer;
    timer.setInterval(0);
    QObject::connect(&timer, &QTimer::timeout, [&] { ++runs; });
    timer.start();

    TEventPacer slow(60000);
    EXPECT_TRUE(slow.ProcessEventsIfDue());
    const int first = runs;
    EXPECT_GE(first, 1);
    EXPECT_FALSE(slow.ProcessEventsIfDue());   // within the interval: nothing runs
    EXPECT_EQ(runs, first);

    TEventPacer quick(20);
    EXPECT_TRUE(quick.ProcessEventsIfDue());
    QThread::msleep(30);
    EXPECT_TRUE(quick.ProcessEventsIfDue());
    EXPECT_GT(runs, first);
}
