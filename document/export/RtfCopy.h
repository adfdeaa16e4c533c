#pragma once
// The pieces of the RTF and text copy that need no document member.
#include <QByteArray>

#include "foundation/DocumentRecords.h"

class TBWDocument;

// The copy kinds of TBWDocument::CopyToClipboard: as the document shows
// the words, one script (segmented: a blank between every two words), or
// one reading.
enum : int {
    KindAsShown = 0,
    KindSimplified = 1,
    KindTraditional = 2,
    KindSegmentedSimplified = 3,
    KindSegmentedTraditional = 4,
    KindMandarin = 5,
    KindCantonese = 6,
};

// The number of words in First..Last that end a paragraph; the end of a
// paragraph that began before First is not counted, unless First is 0 or
// the word at First ends a paragraph itself. 0 for an invalid range.
int CountParagraphEnds(const TBWDocument& Document, int First, int Last);

// The RTF paragraph mark and properties of a style: "\par\pard", the
// alignment, indents, spacing and keep rules, a closing space.
void WriteParStyleRtf(const TBWParStyle& Style, QByteArray& Rtf);
