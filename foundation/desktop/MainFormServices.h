#pragma once
// What the code below the main window asks of it. The main window installs
// its implementation when it is created; until then (and in tests) a null
// implementation answers: nothing to disable, bounds of the primary screen.
#include <QRect>

class TMainFormServices {
public:
    virtual ~TMainFormServices() = default;
    // Enables or disables the main window for input (long operations).
    virtual void SetMainFormEnabled(bool Enabled) = 0;
    // The main window's current left, top, width and height.
    virtual QRect MainFormBounds() const = 0;
    // Whether the main window, and not the document editor, is the active
    // window (the editor then hides its caret). No main window: false.
    virtual bool MainFormActive() const { return false; }
};

// Installs services (not owned); nullptr restores the null implementation.
void SetMainFormServices(TMainFormServices* Services);
TMainFormServices& MainFormServices();

// Disables the main window for its lifetime and enables it again on every
// path out of the scope.
class TMainFormDisabler {
public:
    TMainFormDisabler() { MainFormServices().SetMainFormEnabled(false); }
    ~TMainFormDisabler() { MainFormServices().SetMainFormEnabled(true); }
    TMainFormDisabler(const TMainFormDisabler&) = delete;
    TMainFormDisabler& operator=(const TMainFormDisabler&) = delete;
};
