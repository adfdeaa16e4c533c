// A random user at the editor: a few walks of fixed seeds in every run;
// BW_WALK_SEED, BW_WALK_STEPS and BW_WALK_MINUTES make it any walk, as
// long as wanted (tools/random-walk.sh).
#include <gtest/gtest.h>

#include "tests/editor/walk/EditorWalkFixture.h"

TEST_F(RandomWalkEditorTest, CommandsKeysAndClicksKeepTheDocumentWhole)
{
    const TWalkResult result = RunRandomWalks(Subject(), WalkPlanFromEnvironment({1, 2, 3, 4}, 200));
    EXPECT_TRUE(result.Passed) << result.Report.toStdString();
}
