#include "shell/clipboard/ClipboardWatch.h"

#include "foundation/settings/Options.h"
#include "shell/Main.h"
#include "shell/clipboard/ClipboardClock.h"

void SetClipboardMonitoring(bool on)
{
    if (!MainForm)
        return;
    MainForm->ClipWatchSuspended = !on;
    if (MainForm->ClipMonitorEnabled == on)
        return;
    if (on)
        MainForm->LastClipTime = ClipboardClockNow();
    MainForm->ClipMonitorEnabled = on;
}

TClipboardWatchPause::TClipboardWatchPause()
{
    SetClipboardMonitoring(false);
}

TClipboardWatchPause::~TClipboardWatchPause()
{
    SetClipboardMonitoring(GetOptions()->WatchClipboard);
}
