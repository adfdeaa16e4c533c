#pragma once
// Reading the start of another program's copy straight from the X server:
// Qt's clipboard always fetches a text whole and makes a string of all of
// it, which for a copy of a whole book costs three times its size.
#include <QByteArray>

// The first maxBytes (or a little more) of the clipboard's UTF-8 text, as
// its owner sends it, over a connection of its own. False when the program
// does not run on X11, the clipboard has no owner, the owner offers no
// UTF-8 text or does not answer within five seconds: the caller then asks
// Qt. Never for a clipboard this program owns: the owner would be the
// thread that waits here.
bool ReadX11ClipboardText(qsizetype maxBytes, QByteArray& text);
