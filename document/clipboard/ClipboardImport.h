#pragma once
// Text from elsewhere made into words of the internal clipboard document,
// set up like the document they will be pasted into.
#include <QString>

class TBWClipboard;
class TBWDocument;

// A text of this many characters or more is imported with the progress
// window, whose Cancel stops the import.
constexpr qsizetype LongClipboardText = 20000;

// Makes Text (not empty) the clipboard document's words for a paste into
// Target with the given paste option: the clipboard document takes
// Target's scripts, schemes, definition languages, styles and overrides,
// switches its script when the text is mostly of the other one (or else
// replaces the one-script characters), and imports and annotates the
// text; auto-format, when asked, is left to the paste (FormatPending). A
// text that begins with a line break starts a paragraph (StartsParagraph)
// and keeps its last paragraph end, as does a text that ends with a line
// end (EndsParagraph); otherwise a text of one paragraph loses it, to
// continue the paragraph it is pasted into. Sets LastCopiedText to Text. False when the user
// cancelled the import of a long text: the clipboard document then holds
// no words and LastCopiedText is empty.
bool ImportClipboardText(TBWClipboard& Clipboard, const TBWDocument& Target, QString Text, quint8 Option,
                         bool AutoFormat);
