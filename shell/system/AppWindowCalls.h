#pragma once
// What calling the program up does to its main window. The tray icon's
// click, the Show Brushwell command, the hot key and a later start's
// hand-over each decide from the same two facts, so the decision is one
// function of them, kept apart from the window so that it can be checked
// case by case.

// Who calls the program up.
enum TAppWindowCaller { acTrayClick, acShowCommand, acHotKey, acHandOver };

// The calls, as bits, in the order they run: restore, then to the front;
// or minimize alone.
constexpr int awRestore = 1;
constexpr int awToFront = 2;
constexpr int awMinimize = 4;

// The calls for a caller while the application is minimized or not, with
// the setting "AppToFrontAllowed" on or off:
// - tray click: restore when minimized, else to the front when allowed,
//   else minimize (a left click toggles);
// - Show command: restore when minimized, else to the front when allowed;
// - hot key: restore when minimized, and to the front when allowed;
// - hand-over: restore when minimized, and to the front always.
int AppWindowCalls(TAppWindowCaller caller, bool appMinimized, bool toFrontAllowed);
