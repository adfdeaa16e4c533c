#pragma once
// The hot key rests while the options dialog is open, so that the dialog's
// hot-key editor can capture the same keys; afterwards it takes the key
// and active state the dialog left in the settings.
#include <QString>

// Makes the main window's hot key inactive for its lifetime and sets it up
// from the settings on every path out of the scope. Pauses may nest: the
// outermost one sets the key up. No main window: nothing.
class TAppHotKeyPause {
public:
    TAppHotKeyPause();
    ~TAppHotKeyPause();
    TAppHotKeyPause(const TAppHotKeyPause&) = delete;
    TAppHotKeyPause& operator=(const TAppHotKeyPause&) = delete;
};

// Why the main window's hot key is not taken (TGlobalHotKey::Note), for the
// options dialog to show beside its hot-key box. A resting key says
// nothing of its own, so during a pause this is the note from just before
// the outermost pause began. Empty when the key is taken, when it is not
// meant to be, or without a main window.
QString AppHotKeyNote();
