#pragma once
// The border patterns of the "Border lines" button (its image index 0..7)
// as widths for each selected paragraph, and the test behind the border
// menu's check marks.
#include "foundation/DocumentRecords.h"

enum TBorderPattern : int {
    bpNone,
    bpAll,
    bpTop,
    bpBottom,
    bpLeft,
    bpRight,
    bpTopBottom,
    bpLeftRight,
};

// The widths one paragraph gets; -1 keeps a side as it is.
struct TBorderSides {
    int Top = -1;
    int Bottom = -1;
    int Left = -1;
    int Right = -1;
    bool operator==(const TBorderSides&) const = default;
};

// Paragraph Index (from 0) of Count selected paragraphs, width Width. "All
// Borders" draws one box round them all.
TBorderSides BorderPatternSides(int Pattern, int Width, int Index, int Count);
// Whether a paragraph's record shows the pattern; "No Borders" never does.
bool StyleShowsBorders(const TBWParStyle& Style, int Pattern);
