#pragma once
// What the code below the main window asks of it. The main window installs
// its implementation when it is created; until then (and in tests) a null
// implementation answers: nothing to disable, bounds of the primary screen.
#include <QMargins>
#include <QRect>

class TMainFormServices {
public:
    virtual ~TMainFormServices() = default;
    // Enables or disables the main window for input (long operations).
    virtual void SetMainFormEnabled(bool Enabled) = 0;
    // The main window's current left, top, width and height.
    virtual QRect MainFormBounds() const = 0;
    // The frame of the window the user works in (the main window, the
    // editor, a dialog), over which a window showing its work stands; the
    // main window's bounds when the program knows of none.
    virtual QRect WorkingWindowBounds() const { return MainFormBounds(); }
    // What the desktop's frame adds around the main window's inside (none
    // without a window manager): a window not shown yet takes the same.
    virtual QMargins MainFormFrameMargins() const { return {}; }
    // Whether the main window, and not the document editor, is the active
    // window (the editor then hides its caret). No main window: false.
    virtual bool MainFormActive() const { return false; }

    // The keyboard arbitration with the document editor: whose keys the
    // last key press belonged to. The editor drops its actions while the
    // main window's keys are active, and the main window its own while the
    // editor's are.
    virtual bool MainKeyActive() const { return false; }
    virtual void SetMainFormActive(bool On) { (void)On; }
    virtual void SetMainKeyActive(bool On) { (void)On; }
    virtual void SetDocViewerKeyActive(bool On) { (void)On; }
    // The main window has been closed for good (the editor's refresh of its
    // ribbon then does nothing).
    virtual bool Closing() const { return false; }
    // Looks up the word at the editor's caret in the main window.
    virtual void LookUpCurrentDocWord() {}
    // Places the main window beside the target's window: side 0 top, 1
    // left, 2 bottom, 3 right.
    virtual void TileWithTargetApp(int Side) { (void)Side; }
    // Brings the main window to the front.
    virtual void ActivateMainForm() {}
    // The kind of the current target (0 none, ... 3 the own editor).
    virtual int TargetKind() const { return 0; }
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
