#pragma once
// Text from elsewhere made into words of the internal clipboard document,
// set up like the document they will be pasted into.
#include <QString>

class TBWDocument;

// Makes Text (not empty) the clipboard document's words for a paste into
// Target with the given paste option: the clipboard document takes
// Target's scripts, schemes, definition languages, styles and overrides,
// switches its script when the text is mostly of the other one (or else
// replaces the one-script characters), and imports, annotates and, when
// asked, auto-formats the text. Sets LastCopiedText to Text.
void ImportClipboardText(TBWDocument& Clipboard, const TBWDocument& Target, QString Text, quint8 Option,
                         bool AutoFormat);
