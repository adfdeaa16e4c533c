#pragma once
// Painting a laid-out document into an image, as print or the editor's
// simple view would.
#include <QImage>

class TBWDocument;

// Lays the document out and paints page Page (from 1) at Dpi.
QImage PaintPage(TBWDocument& Doc, int Page, int Dpi, bool ShowMarks);
// Lays the document out in simple view for Width pixels and paints lines
// First..Last at Dpi, as the editor does at zoom Dpi / 96.
QImage PaintSimpleLines(TBWDocument& Doc, int First, int Last, int Width, int Dpi, bool ShowMarks);
