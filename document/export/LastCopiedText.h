#pragma once
// The plain text the last copy put on the clipboard. A paste inside the
// program reuses the internal clipboard's words only while the clipboard
// still holds this text.
#include <QString>

extern QString LastCopiedText;
