/*
 * Paints one row of the page view and returns what the caret needs from it. PaintViewRow checks
 * Row against the array it indexes, Doc.Lines in simple view or Doc.Rows in print view, and in
 * both views a line of words ends in PaintLine. The ground is filled before the text is drawn,
 * since a later fill would cover it.
 */
#include "editor/view/ViewPaint.h"

#include "document/BWDocuments.h"
#include "editor/view/PageViewSizes.h"

namespace {

float ZoomScale(const TBWDocument& Doc)
{
    return Doc.PreviewZoom / 100.0f;
}

TRowPaint PaintLine(TBWDocument& Doc, TCanvas& Canvas, int Line, const QRect& Cell, bool SimpleView, bool MainActive)
{
    // A print row's Line is not checked before it gets here; outside Doc.Lines the row keeps its
    // white ground and reports no line.
    if (Line < 0 || Line >= Doc.Lines.size())
        return {};
    return {true, Doc.DrawLine(Line, Canvas, Cell, SimpleView, false, Doc.OutputMonoColor, ZoomScale(Doc), false,
                               msDrawing, false, MainActive)};
}

// A header or footer keeps within the page's side margins.
void PaintPageText(TBWDocument& Doc, TCanvas& Canvas, const TBWLineXRef& Row, const QRect& Cell)
{
    const QRect text = Cell.adjusted(ZoomedMargin(Doc.PageLayout.MarginLeft, Doc.PreviewZoom), 0,
                                     -ZoomedMargin(Doc.PageLayout.MarginRight, Doc.PreviewZoom), 0);
    Doc.DrawHeaderFooter(Row.Page, Row.Kind == rkHeader, 0, ZoomScale(Doc), text, Canvas);
}

TRowPaint PaintPrintRow(TBWDocument& Doc, TCanvas& Canvas, const TBWLineXRef& Row, const QRect& Cell, bool MainActive)
{
    if (Row.Kind == rkGapAbovePage || Row.Kind == rkGapBelowPage) {
        Canvas.FillRect(Cell, PageGapColor);
        return {};
    }
    Canvas.FillRect(Cell, PaperColor);
    switch (Row.Kind) {
    case rkLine: return PaintLine(Doc, Canvas, Row.Line, Cell, false, MainActive);
    case rkHeader:
    case rkFooter: PaintPageText(Doc, Canvas, Row, Cell); break;
    // Other kinds of row stay blank paper.
    default: break;
    }
    return {};
}

}  // namespace

TRowPaint PaintViewRow(TBWDocument& Doc, TCanvas& Canvas, bool SimpleView, int Row, const QRect& Cell,
                       bool MainFormActive)
{
    if (SimpleView) {
        if (Row < 0 || Row >= Doc.Lines.size())
            return {};
        Canvas.FillRect(Cell, PaperColor);
        return PaintLine(Doc, Canvas, Row, Cell, true, MainFormActive);
    }
    if (Row >= 0 && Row < Doc.Rows.size())
        return PaintPrintRow(Doc, Canvas, Doc.Rows[Row], Cell, MainFormActive);
    return {};
}
