#pragma once
// Whether the office that the Writer target would start can show its
// windows here. Debian's office comes with or without a user interface
// (the -nogui packages build in only the headless one); a user interface
// is a VCL plugin in the office's program folder, and it needs a display:
// an X server for every plugin, or a Wayland compositor for the plugins
// that speak Wayland themselves. An office without windows would take the
// user's words into documents nobody can see.
#include <QString>
#include <QStringList>

enum TOfficeWindows {
    owShown,             // an office with a user interface and a display for it
    owNoOffice,          // no soffice in the program folder
    owNoUserInterface,   // the office has no VCL plugin with a user interface
    owNoDisplay,         // no display that one of its plugins can use
};

// The decision over the names of the files in the office's program folder
// and the session's DISPLAY and WAYLAND_DISPLAY.
TOfficeWindows OfficeWindowsFrom(const QStringList& ProgramFiles, const QString& X11Display,
                                 const QString& WaylandDisplay);

// The same for the office soffice on the PATH belongs to, in this session.
TOfficeWindows OfficeWindowsHere();

// Why the Writer target cannot work for a result other than owShown
// (translated); empty for owShown.
QString OfficeWindowsReason(TOfficeWindows Result);
