#pragma once
// The page view's sizes as functions of the layout and of the view's size
// alone, so that they are worked out (and tested) without a window: the
// rows' heights in both views, the zoom of the fit modes, the page
// column's width and the margin columns that centre it. Pixels are screen
// pixels, 96 per inch like layout units; the arithmetic is in double,
// Round is RoundHalfEven and Trunc cuts toward zero.
#include <QList>

#include "document/layout/LayoutRecords.h"

// The zoom modes of the page view; the fit modes act in print view only.
enum : quint8 { zmFixed = 0, zmPageWidth = 1, zmWholePage = 2 };

// The zoom's limits in percent, as TBWDocument::SetPreviewZoom keeps them.
constexpr int MinPreviewZoom = 10;
constexpr int MaxPreviewZoom = 400;

// The margin columns' width where the page is not centred; the fit modes
// keep that much room at each side.
constexpr int MarginColumnWidth = 20;
// Below this width the page-width mode gives up fitting (its formula
// would give no zoom at all).
constexpr int NarrowestFittedView = 60;

// Simple view: row i shows layout line i and is
// Round(Zoom x (LineHeight(i) + space below(i) + space above(i - 1)) x 0.01)
// pixels high; a row takes the space above of the line before it.
QList<int> SimpleViewRowHeights(const QList<TBWLineData>& Lines, int Zoom);
// Print view: row i shows page element i, Round(height x Zoom x 0.01).
QList<int> PrintViewRowHeights(const QList<TBWLineXRef>& Rows, int Zoom);
// The prefix sums of the heights: element i is the top of row i, the last
// one the height of all rows. A negative height counts as 0.
QList<int> RowTops(const QList<int>& Heights);
// Writes each line's row top into its ViewTop (0 for a line without a
// row). Rows empty: simple view, row i is line i.
void WriteViewTops(QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows, const QList<int>& Tops);

// The width in layout units the simple view breaks its lines for, at Zoom,
// in a page column ColumnWidth pixels wide.
int SimpleViewLayoutWidth(int ColumnWidth, int Zoom);

// The zoom of a fit mode for a view of ViewWidth (all three columns) by
// ViewHeight pixels and a page of PageWidth by PageHeight points: the
// page's width, less the margin columns, fills the view (mode 1), or the
// whole page and a 40-pixel allowance fit it (mode 2). Zoom itself in
// fixed zoom, in page-width mode in a view of NarrowestFittedView pixels
// or less, and for a page without size. Not clamped: the caller sets it
// through TBWDocument::SetPreviewZoom.
int FitZoom(int Mode, int ViewWidth, int ViewHeight, float PageWidth, float PageHeight, int Zoom);
// Whether the print view scrolls sideways: in fixed zoom, and in
// page-width mode when the view is too narrow to fit.
bool PrintViewScrollsSideways(int Mode, int ViewWidth);

// The page column's width in pixels for a page PageWidth points wide.
int PageColumnWidth(float PageWidth, int Zoom);
// The width of each margin column: the page centred in the view where a
// zoom not fitted to the width leaves more room than the margins need,
// else MarginColumnWidth.
int MarginColumnsWidth(int Mode, int ViewWidth, int PageColumn);
// A page margin of Points at Zoom, in pixels (the sides of headers and
// footers).
int ZoomedMargin(float Points, int Zoom);
