#pragma once
// Drawing one run of text for the line painter: bottom-aligned, coloured
// character by character from a tone map, and set glyph by glyph from the
// font's ABC widths where the uneven bearings of CJK punctuation would
// otherwise leave the run looking lopsided.
#include <QString>

#include "foundation/settings/ToneColors.h"
#include "platform/canvas/Canvas.h"

struct TToneTable {
    TToneColors Colors{};
    int Count = 0;   // digits 0..Count-1 have a colour
};

struct TTextRunStyle {
    QString ToneMap;         // one digit per character; empty: the font's colour
    TToneTable Tones;
    bool GlyphSpacing = false;
    bool Plain = false;
    int RightEdge = 0;       // the rectangle's right edge, for the whole-run fallback
};

// Draws Text with its bottom at Bottom from X; the canvas font's colour is
// restored afterwards.
void DrawTextRun(TCanvas& Canvas, int X, int Bottom, const QString& Text, const TTextRunStyle& Style);

// The narrowed black width of a bullet: never below zero.
int NarrowedBulletWidth(int A, int B, int C);
