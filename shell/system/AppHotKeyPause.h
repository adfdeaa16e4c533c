#pragma once
// The hot key rests while the options dialog is open, so that the dialog's
// hot-key editor can capture the same keys; afterwards it takes the key
// and active state the dialog left in the settings.

// Makes the main window's hot key inactive for its lifetime and sets it up
// from the settings on every path out of the scope. No main window:
// nothing.
class TAppHotKeyPause {
public:
    TAppHotKeyPause();
    ~TAppHotKeyPause();
    TAppHotKeyPause(const TAppHotKeyPause&) = delete;
    TAppHotKeyPause& operator=(const TAppHotKeyPause&) = delete;
};
