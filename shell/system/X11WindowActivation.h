#pragma once
// Bringing a window of ours to the front on X11. The X server ignores a
// focus change older than the last one, and the time Qt activates with is
// that of the last X event it read: stale when the call comes from the hot
// key (whose key press our filter takes before Qt sees its time) or from a
// later start's hand-over (a local socket, no X event at all). So the
// activation takes a fresh time from the server itself (the PropertyNotify
// of a zero-length property change on a window of its own), and asks a
// window manager that supports _NET_ACTIVE_WINDOW as a direct user request
// (source indication 2, which focus-stealing prevention lets through);
// without one it raises the window and gives it the input focus itself.
#include <QtGlobal>

class QWidget;

// Whether it applies: the application runs on X11.
bool X11WindowActivationAvailable();

// Activates the top-level X window; false when it cannot be done now: no X
// connection, or no window manager and the window not yet viewable (a
// window being restored is mapped a moment later).
bool ActivateX11Window(quint32 window);

// Activates the widget's top-level window, again a few times shortly after
// while it is not viewable yet. Nothing outside X11.
void ActivateOnX11(QWidget* window);
