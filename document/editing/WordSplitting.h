#pragma once
// What passes from a word to the piece split off its end.
class TBWWord;

// Last takes First's line break (as its new-line flag), paragraph end and
// no-space-after; First loses them.
void HandOverWordEnd(TBWWord& First, TBWWord& Last);

// A word made by a split: owned by Source's list, with Source's format.
TBWWord* NewSplitPiece(const TBWWord& Source);

// After a split the first word's other script, readings and suffix no
// longer describe its text.
void ClearSplitAnnotation(TBWWord& Word);
