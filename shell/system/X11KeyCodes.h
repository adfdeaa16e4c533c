#pragma once
// Qt's keys and modifiers as X11 names them, for the hot key's grab.
#include <QtGlobal>
#include <Qt>

// The X11 keysym of a Qt key: a Latin-1 key is its own keysym (a letter
// in lower case, "\" is 0x5c), the function, cursor and editing keys have
// their own; 0 for a key without one.
quint32 X11KeysymOfQtKey(int qtKey);
// The X11 modifier mask: Shift, Control, Alt as Mod1 and Meta as Mod4.
quint16 X11ModifiersOfQt(Qt::KeyboardModifiers modifiers);
// The lock modifiers a grab must allow for and a key press may carry:
// CapsLock (Lock) and NumLock (Mod2).
quint16 X11LockModifiers();
// A key press's modifiers as a grab names them: without the locks and the
// mouse buttons.
quint16 X11GrabModifiers(quint16 state);
