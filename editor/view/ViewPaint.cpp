#include "editor/view/ViewPaint.h"

#include "document/BWDocuments.h"
#include "editor/view/PageViewSizes.h"

namespace {

float ZoomScale(const TBWDocument& Doc)
{
    return Doc.PreviewZoom / 100.0f;
}

void PaintLine(TBWDocument& Doc, TCanvas& Canvas, int Line, const QRect& Cell, bool SimpleView)
{
    Doc.DrawLine(Line, Canvas, Cell, SimpleView, false, Doc.OutputMonoColor, ZoomScale(Doc), false, msDrawing, false);
}

// A header or footer keeps within the page's side margins.
void PaintPageText(TBWDocument& Doc, TCanvas& Canvas, const TBWLineXRef& Row, const QRect& Cell)
{
    const QRect text = Cell.adjusted(ZoomedMargin(Doc.PageLayout.MarginLeft, Doc.PreviewZoom), 0,
                                     -ZoomedMargin(Doc.PageLayout.MarginRight, Doc.PreviewZoom), 0);
    Doc.DrawHeaderFooter(Row.Page, Row.Kind == rkHeader, 0, ZoomScale(Doc), text, Canvas);
}

void PaintPrintRow(TBWDocument& Doc, TCanvas& Canvas, const TBWLineXRef& Row, const QRect& Cell)
{
    if (Row.Kind == rkGapAbovePage || Row.Kind == rkGapBelowPage) {
        Canvas.FillRect(Cell, PageGapColor);
        return;
    }
    Canvas.FillRect(Cell, PaperColor);
    switch (Row.Kind) {
    case rkLine: PaintLine(Doc, Canvas, Row.Line, Cell, false); break;
    case rkHeader:
    case rkFooter: PaintPageText(Doc, Canvas, Row, Cell); break;
    default: break;
    }
}

}  // namespace

void PaintViewRow(TBWDocument& Doc, TCanvas& Canvas, bool SimpleView, int Row, const QRect& Cell)
{
    if (SimpleView) {
        if (Row < 0 || Row >= Doc.Lines.size())
            return;
        Canvas.FillRect(Cell, PaperColor);
        PaintLine(Doc, Canvas, Row, Cell, true);
        return;
    }
    if (Row >= 0 && Row < Doc.Rows.size())
        PaintPrintRow(Doc, Canvas, Doc.Rows[Row], Cell);
}
