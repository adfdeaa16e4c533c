#pragma once
// Which key combinations may be the system-wide hot key. The hot key takes
// its key away from every program on the display, so it must be one that
// typing never needs: a combination with Ctrl, Alt or the Windows key, or
// a function key. Enter, Escape, a letter or Space alone would stop working
// everywhere else.
#include <QKeyCombination>

#include "foundation/settings/Options.h"

bool IsUsableHotKey(TShortCut shortCut);

// A key that only modifies others (Shift, Ctrl, Alt, the Windows key, the
// locks): never a key of its own.
bool IsModifierKey(Qt::Key key);
