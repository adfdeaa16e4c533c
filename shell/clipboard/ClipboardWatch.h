#pragma once
// Switching the clipboard watch of the main window. The program's own
// clipboard writes and its modal dialogs run with the watch off, so that
// its own traffic is never looked up.

// Switches the watch on or off: ClipWatchSuspended becomes !on; switching
// the monitor on records the time in LastClipTime. No main window: nothing.
void SetClipboardMonitoring(bool on);

// Switches the watch off for its lifetime and back to the clipboard-watch
// flag (TBWOptions::WatchClipboard) on every path out of the scope.
class TClipboardWatchPause {
public:
    TClipboardWatchPause();
    ~TClipboardWatchPause();
    TClipboardWatchPause(const TClipboardWatchPause&) = delete;
    TClipboardWatchPause& operator=(const TClipboardWatchPause&) = delete;
};
