#pragma once
// The window the user works in, for a window that shows that window's work
// (the progress window over the editor whose document it exports): the
// active window, or, while none is (a dialog has just closed and the
// window manager has not yet given the focus back), the window last active
// that still shows. Menus, tool tips and tool windows do not count.
class QWindow;

// Starts following the windows' activations; InstallPlatformUi calls it.
void TrackWorkingWindow();
// The window, or nullptr when none of the program's shows.
QWindow* WorkingWindow();
