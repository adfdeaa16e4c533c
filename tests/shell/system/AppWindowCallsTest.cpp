// The one decision behind the tray click, the Show command, the hot key
// and a later start: which window calls run for each caller and state.
#include <gtest/gtest.h>

#include "shell/system/AppWindowCalls.h"

TEST(AppWindowCalls, EachCallerChoosesFromTheMinimizedStateAndTheSetting)
{
    const int restoreAndFront = awRestore | awToFront;
    const struct {
        TAppWindowCaller caller;
        bool minimized;
        bool toFrontAllowed;
        int expected;
    } cases[] = {
        // A left click toggles: minimized restores; shown comes to the
        // front, or minimizes where that is not allowed.
        {acTrayClick, true, true, awRestore},
        {acTrayClick, true, false, awRestore},
        {acTrayClick, false, true, awToFront},
        {acTrayClick, false, false, awMinimize},
        // Show never minimizes.
        {acShowCommand, true, true, awRestore},
        {acShowCommand, true, false, awRestore},
        {acShowCommand, false, true, awToFront},
        {acShowCommand, false, false, 0},
        // The hot key restores first, then comes to the front on its own
        // terms.
        {acHotKey, true, true, restoreAndFront},
        {acHotKey, true, false, awRestore},
        {acHotKey, false, true, awToFront},
        {acHotKey, false, false, 0},
        // A later start always brings the window up.
        {acHandOver, true, false, restoreAndFront},
        {acHandOver, false, false, awToFront},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "caller " << c.caller << ", minimized " << c.minimized << ", allowed "
                                        << c.toFrontAllowed);
        EXPECT_EQ(AppWindowCalls(c.caller, c.minimized, c.toFrontAllowed), c.expected);
    }
}
