#include "shell/clipboard/ClipboardWatch.h"

#include "foundation/settings/Options.h"
#include "shell/Main.h"

void SetClipboardMonitoring(bool on)
{
    if (!MainForm)
        return;
    MainForm->ClipWatchSuspended = !on;
    if (MainForm->ClipMonitorEnabled == on)
        return;
    if (on)
        MainForm->LastClipTime = QDateTime::currentDateTime();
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
