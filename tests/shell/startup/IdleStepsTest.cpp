// Steps run after the window is up: one per round of the event loop, in
// order, none while the busy test holds.
#include <QCoreApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "shell/startup/IdleSteps.h"

TEST(IdleSteps, RunOnePerRoundInOrderAndWaitWhileBusy)
{
    TIdleSteps steps;
    QStringList ran;
    bool busy = false;
    steps.SetBusy([&busy] { return busy; });
    for (const QString name : {QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")})
        steps.Add([&ran, name] { ran << name; });
    // Nothing runs before the start.
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran.isEmpty());
    steps.Start();
    // A round handles the events waiting, then one step.
    QCoreApplication::processEvents();
    EXPECT_EQ(ran, QStringList{QStringLiteral("first")});
    busy = true;
    for (int round = 0; round < 5; ++round)
        QCoreApplication::processEvents();
    EXPECT_EQ(ran.size(), 1);
    EXPECT_TRUE(steps.Pending());
    busy = false;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !steps.Pending(); }, 5000));
    EXPECT_EQ(ran, (QStringList{QStringLiteral("first"), QStringLiteral("second"), QStringLiteral("third")}));
}
