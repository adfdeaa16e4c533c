/*
 * Maps a caller and two flags to call bits; the hot key, minimized and allowed, gives 1 | 2 = 3,
 * while the tray click picks a single bit.
 */
#include "shell/system/AppWindowCalls.h"

int AppWindowCalls(TAppWindowCaller caller, bool appMinimized, bool toFrontAllowed)
{
    switch (caller) {
    case acTrayClick:
        return appMinimized ? awRestore : toFrontAllowed ? awToFront : awMinimize;
    case acShowCommand:
        return appMinimized ? awRestore : toFrontAllowed ? awToFront : 0;
    case acHotKey:
        return (appMinimized ? awRestore : 0) | (toFrontAllowed ? awToFront : 0);
    case acHandOver:
        return (appMinimized ? awRestore : 0) | awToFront;
    }
    return 0;
}
