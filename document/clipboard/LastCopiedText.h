#pragma once
// The plain text that the last internal copy put on the system clipboard.
// A paste inserts the internal clipboard's words unchanged only while the
// system clipboard still holds this text; any other text is new and is
// imported.
#include <QString>

extern QString LastCopiedText;

// Whether the system clipboard's Text is still the one the last internal
// copy put there. Line ends count as alike whatever their form, because a
// clipboard on Linux may hand back LF for the CR LF that was placed;
// everything else is compared exactly.
bool IsLastCopiedText(const QString& Text);
