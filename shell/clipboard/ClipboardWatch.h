#pragma once
// Switching the clipboard watch of the main window. The program's own
// clipboard writes and its modal boxes and dialogs run with the watch off,
// so that its own traffic is never looked up and nothing changes under a
// question the user is answering.
class QWidget;

// Switches the watch on or off: ClipWatchSuspended becomes !on; switching
// the monitor on records the time in LastClipTime and the program's own
// copy made while it was paused in LastClipText. No main window: nothing.
void SetClipboardMonitoring(bool on);

// Switches the watch off for its lifetime. When the last pause alive ends,
// the watch goes back to the clipboard-watch flag
// (TBWOptions::WatchClipboard), on every path out of the scope: a pause
// inside another (a dialog opened by a command that pauses) does not switch
// it back on early.
class TClipboardWatchPause {
public:
    TClipboardWatchPause();
    ~TClipboardWatchPause();
    TClipboardWatchPause(const TClipboardWatchPause&) = delete;
    TClipboardWatchPause& operator=(const TClipboardWatchPause&) = delete;
};

// Pauses the watch whenever a modal box or dialog blocks window, for as
// long as it does: every box and dialog, with no pause of its own.
void PauseClipboardWatchWhileBlocked(QWidget* window);

// Called for a clipboard change the paused watch let pass: a copy another
// program made while a box or dialog was open is looked up once the watch
// resumes. The program's own writes are never looked up: their text is
// kept so that it is not taken for a new copy when it comes back.
void NoteClipboardChangeWhilePaused();
