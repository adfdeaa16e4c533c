#pragma once
// One measurement of a word: the extents of its texts, the gap after it,
// the raises of superscripts and note marks, and its box (width and the
// x of the stack's vertical axis). Every word keeps two: the layout
// metrics, measured once for line breaking and pagination, and the drawing
// metrics, measured on the canvas that draws its line.
#include <QtGlobal>

struct TBWWordMetrics {
    qint32 LeadWidth = 0, LeadHeight = 0;
    qint32 CharWidth = 0, CharHeight = 0;
    qint32 TrailWidth = 0, TrailHeight = 0;
    qint32 RomWidth = 0, RomHeight = 0;
    qint32 DefWidth = 0, DefHeight = 0;
    qint32 NoteWidth = 0, NoteHeight = 0;
    qint32 RomLeadWidth = 0, RomLeadHeight = 0;
    qint32 RomTrailWidth = 0, RomTrailHeight = 0;
    qint32 RomNoteWidth = 0, RomNoteHeight = 0;
    qint32 SpaceAfter = 0;   // -1: a word boundary without a gap
    qint32 SuperRaise = 0;
    qint32 NoteRaise = 0;
    qint32 X = 0;            // the box's left edge, set by breaking and placing
    float Centre = 0;        // the stack's axis from the box's left edge
    qint32 Width = 0;
    // The raises of the word's effective fonts in layout units, kept with
    // the layout set when it is measured, so that line breaking reads no
    // fonts.
    qint32 CharRaise = 0, RomRaise = 0, DefRaise = 0;
};

// Metric sets: 1 for layout, 2 for drawing.
enum : int { msLayout = 1, msDrawing = 2 };

// What shapes a word's box besides its extents.
struct TWordBoxFlags {
    bool PunctNextToMainText = false;   // punctuation beside the characters, not the stack
    bool ShowFullRomWithChin = false;   // punctuation repeated on the romanization line
    bool HasCharLine = false;
    bool HasRomLine = false;
    bool HasDefLine = false;
    bool NoteStart = false;             // a note mark before the leading text
    bool FootnoteSource = false;        // a note mark after the trailing text
};

// Sets Width and Centre of Metrics from its extents.
void ComputeWordBox(TBWWordMetrics& Metrics, const TWordBoxFlags& Flags);
