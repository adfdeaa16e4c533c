// A random user at the main window: a few hundred steps of the fixed
// seeds (any seed, count or time from BW_WALK_SEED, BW_WALK_STEPS and
// BW_WALK_MINUTES), each followed by the check of what must always hold.
#include "tests/program/walk/MainWindowWalk.h"

TEST_F(RandomWalkMainWindowTest, AnySequenceOfItsCommandsKeepsTheDictionaryTheSearchBoxAndTheKeyboard)
{
    const TWalkPlan plan = WalkPlanFromEnvironment({1, 2, 3, 4}, 200);
    const TWalkResult result = RunRandomWalks(Subject(), plan);
    EXPECT_TRUE(result.Passed) << result.Report.toStdString();
}
