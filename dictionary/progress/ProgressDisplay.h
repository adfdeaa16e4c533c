#pragma once
// What shows the progress of a long operation to the user: the engine
// knows only this. The dictionary's window library installs the progress
// window (dictionary/dialogs/ProgressForm.h) when the program, a test main
// or a benchmark calls InstallDictionaryUi; until then, and in a process
// without a widget application, there is no display and the operations
// run without one (ProgressCancelled still stops them).
#include <QString>

class QObject;

class TProgressDisplay {
public:
    virtual ~TProgressDisplay() = default;
    // The caption. Named as the window's own setter, which the progress
    // window forwards to.
    virtual void setWindowTitle(const QString& Caption) = 0;
    // Shows Value (1..100) as the bar position and "Value%"; other values
    // and a repeated value change nothing. With ProcessMessages, pending
    // events run afterwards (so Cancel can be pressed).
    virtual void SetProgress(int Value, bool ProcessMessages) = 0;
    // Puts the bar back at 0.
    virtual void ClearProgress() = 0;
    // Shows Text where the percentage stands (the step under way); an
    // empty text clears it. The next new value shows its percentage again.
    virtual void SetLabel(const QString& Text) = 0;
    // Centres the display over the rectangle (never at a negative
    // position) and shows it modeless.
    virtual void ShowProgressCentered(int Left, int Top, int Width, int Height) = 0;
    // Shows it again where it was, and hides it.
    virtual void ShowProgress() = 0;
    virtual void HideProgress() = 0;
    // The object whose deletion ends the display, so that a holder can
    // tell that something else released it meanwhile.
    virtual QObject* DisplayObject() = 0;
};

// How the window library makes and releases the one display: Get creates
// it (hidden) on first call and returns it, or nullptr where it cannot
// show one; Free releases it once the current event is handled.
struct TProgressDisplayFunctions {
    TProgressDisplay* (*Get)() = nullptr;
    void (*Free)() = nullptr;
};
// Installs the functions; empty ones mean no display.
void SetProgressDisplayFunctions(const TProgressDisplayFunctions& Functions);

// The display, created on first call; nullptr where there is none.
TProgressDisplay* GetProgressDisplay();
// Releases the display, if any; the next GetProgressDisplay makes a new one.
void FreeProgressDisplay();
