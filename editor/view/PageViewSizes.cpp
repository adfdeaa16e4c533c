/*
 * Turns layout units and points into pixels at a percentage zoom, for the page view's row heights,
 * column widths and fitted zoom. Row heights go through RowTops into prefix sums, which
 * WriteViewTops then stores in the lines. The functions keep no state; WriteViewTops alone changes
 * its arguments.
 */
#include "editor/view/PageViewSizes.h"

#include <algorithm>
#include <cmath>

#include "document/layout/LayoutUnits.h"
#include "platform/values/Rounding.h"

namespace {

// The room the fit modes leave beside the page: both margin columns.
constexpr int FitAllowance = 2 * MarginColumnWidth;

int Trunc(double Value)
{
    return int(std::trunc(Value));
}

// Rounds twice, first in layout units and then in pixels: 240 units at 150 percent are 360 units
// before the conversion.
int ZoomedPixels(double LayoutUnits, int Zoom)
{
    return RoundHalfEven(ConvertLayoutToScreen(RoundHalfEven(LayoutUnits * Zoom * 0.01)));
}

// The simple view divides by the zoom: never by less than the document's
// smallest zoom.
int DivisorZoom(int Zoom)
{
    return std::max(Zoom, MinPreviewZoom);
}

}  // namespace

QList<int> SimpleViewRowHeights(const QList<TBWLineData>& Lines, int Zoom)
{
    QList<int> heights;
    heights.reserve(Lines.size());
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        const TBWLineData& line = Lines[i];
        const int above = i > 0 ? Lines[i - 1].SpaceAbove : 0;
        heights.append(ZoomedPixels(double(GetLineHeight(line)) + line.SpaceBelow + above, Zoom));
    }
    return heights;
}

QList<int> PrintViewRowHeights(const QList<TBWLineXRef>& Rows, int Zoom)
{
    QList<int> heights;
    heights.reserve(Rows.size());
    for (const TBWLineXRef& row : Rows)
        heights.append(ZoomedPixels(row.Height, Zoom));
    return heights;
}

// Gives one element more than Heights: {10, -3, 5} becomes {0, 10, 10, 15}. No heights give {0},
// so the total can always be read from the last element.
QList<int> RowTops(const QList<int>& Heights)
{
    QList<int> tops;
    tops.reserve(Heights.size() + 1);
    int top = 0;
    tops.append(top);
    for (int height : Heights) {
        // Keeps the tops ascending, which the binary search in TPageView::RowAt depends on.
        top += std::max(height, 0);
        tops.append(top);
    }
    return tops;
}

void WriteViewTops(QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows, const QList<int>& Tops)
{
    // Lines that no row shows would otherwise keep the top of an earlier build.
    for (TBWLineData& line : Lines)
        line.ViewTop = 0;
    if (Rows.isEmpty()) {
        for (qsizetype i = 0; i < Lines.size() && i < Tops.size(); ++i)
            Lines[i].ViewTop = Tops[i];
        return;
    }
    for (qsizetype r = 0; r < Rows.size() && r < Tops.size(); ++r) {
        const int line = Rows[r].Line;
        if (Rows[r].Kind == rkLine && line >= 0 && line < Lines.size())
            Lines[line].ViewTop = Tops[r];
    }
}

// The inverse of the zoom: at 200 percent the text is laid out in half the column's width, so that
// it fills the column once enlarged.
int SimpleViewLayoutWidth(int ColumnWidth, int Zoom)
{
    return RoundHalfEven(100.0 / DivisorZoom(Zoom) * ConvertScreenToLayout(ColumnWidth));
}

int FitZoom(int Mode, int ViewWidth, int ViewHeight, float PageWidth, float PageHeight, int Zoom)
{
    const double page = RoundHalfEven(ConvertPointsToScreen(RoundHalfEven(PageWidth)));
    if (page <= 0)
        return Zoom;
    const int byWidth = RoundHalfEven((ViewWidth - FitAllowance) / page * 100);
    // One percent less than the exact fit: 600 pixels of room for an 800 pixel page give 75, so 74
    // is returned. A view too narrow to fit keeps its zoom.
    if (Mode == zmPageWidth)
        return ViewWidth > NarrowestFittedView ? byWidth - 1 : Zoom;
    if (Mode != zmWholePage)
        return Zoom;
    const double tall = double(ConvertPointsToScreen(RoundHalfEven(PageHeight))) + FitAllowance;
    return std::min(byWidth, RoundHalfEven(ViewHeight / tall * 100));
}

bool PrintViewScrollsSideways(int Mode, int ViewWidth)
{
    // Uses the same width bound as FitZoom, so the bar is there whenever page-width mode gives up
    // fitting.
    return !(Mode == zmWholePage || (Mode == zmPageWidth && ViewWidth > NarrowestFittedView));
}

int PageColumnWidth(float PageWidth, int Zoom)
{
    return Trunc(Zoom * double(ConvertPointsToScreen(Trunc(PageWidth))) * 0.01);
}

int MarginColumnsWidth(int Mode, int ViewWidth, int PageColumn)
{
    // Centres the page: a 601 pixel page in a 1000 pixel view gets 199 on each side, the half
    // pixel dropped.
    if (Mode != zmPageWidth && PageColumn + FitAllowance < ViewWidth)
        return Trunc((ViewWidth - PageColumn) * 0.5);
    return MarginColumnWidth;
}

int ZoomedMargin(float Points, int Zoom)
{
    return RoundHalfEven(Zoom * double(ConvertPointsToScreen(RoundHalfEven(Points))) * 0.01);
}
