#pragma once
// The pieces of the RTF and text copy that need no document member.
#include <QByteArray>

#include "foundation/DocumentRecords.h"

class TBWDocument;

// The number of words in First..Last that end a paragraph; the end of a
// paragraph that began before First is not counted, unless First is 0 or
// the word at First ends a paragraph itself. 0 for an invalid range.
int CountParagraphEnds(const TBWDocument& Document, int First, int Last);

// The RTF paragraph mark and properties of a style: "\par\pard", the
// alignment, indents, spacing and keep rules, a closing space.
void WriteParStyleRtf(const TBWParStyle& Style, QByteArray& Rtf);
