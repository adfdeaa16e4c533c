#pragma once
// What the page view paints in the page column of one row, on any canvas:
// in print view the grey gaps between pages, the white page with its
// lines, headers and footers; in simple view the white ground with the
// lines. The document's painters draw the text at the document's zoom, in
// its output mono colour, with the editor's measurements (metric set 2)
// and without formatting marks.
#include <QRect>
#include <optional>

#include "platform/values/Color.h"

class TBWDocument;
class TCanvas;

// The grey between and around the pages.
constexpr TColor PageGapColor = 0x808080;
// The page and the simple view's ground: white whatever the desktop's
// colours, since the painters draw dark text.
constexpr TColor PaperColor = 0xFFFFFF;

// What painting a row leaves for the caret: whether a line of words was
// painted, and the caret bar's place when it is on that line.
struct TRowPaint {
    bool Line = false;
    std::optional<QRect> Caret;
};

// Paints row Row of the current view into Cell. A row outside the layout's
// arrays paints nothing. While the main window is active the painter draws
// the caret bar itself.
TRowPaint PaintViewRow(TBWDocument& Doc, TCanvas& Canvas, bool SimpleView, int Row, const QRect& Cell,
                       bool MainFormActive = false);
