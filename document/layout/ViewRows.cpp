// The rows of the editor's page view: for every page the gap above it, the
// top margin and header area, one row per text line in the order of their
// positions, the free space above the notes, the footer area and the gap
// below it. The rows of a page add up to its height plus the two gaps.
#include <algorithm>

#include "document/BWDocuments.h"
#include "document/layout/LayoutUnits.h"
#include "platform/values/Rounding.h"

namespace {

// The gap drawn between pages in the view, in screen pixels.
constexpr int PageGapPixels = 20;

} // namespace

void TBWDocument::BuildViewRows(bool SimpleView)
{
    FillViewRows(SimpleView);
    // Pagination ends here: lines and rows are final.
    m_layoutIndex.Rebuild(Lines, Rows);
}

void TBWDocument::FillViewRows(bool SimpleView)
{
    Rows.clear();
    if (SimpleView)
        return;
    const TBWPageLayout& layout = PageLayout;
    const int gap = RoundHalfEven(ConvertScreenToLayout(PageGapPixels));
    // The pages the lines carry, also while a word changed since the layout.
    int pages = 1;
    for (const TBWLineData& line : Lines)
        pages = qMax(pages, int(line.Page));
    auto row = [](quint8 kind, int page, int height, int line = -1) {
        TBWLineXRef r;
        r.Kind = kind;
        r.Page = page;
        r.Height = height;
        r.Line = line;
        return r;
    };
    if (Lines.isEmpty()) {
        // Before the first pagination: one page without text rows.
        Rows.append(row(rkGapAbovePage, 1, gap));
        Rows.append(row(rkTopMargin, 1, PointsToLayout(layout.HeaderFromEdge)));
        Rows.append(row(rkHeader, 1,
                        PointsToLayout(double(GetPageHeight()) - layout.MarginBottom + layout.MarginTop -
                                       layout.HeaderFromEdge)));
        Rows.append(row(rkFooter, 1, qMax(0, PointsToLayout(double(layout.MarginBottom) - layout.FooterFromEdge))));
        Rows.append(row(rkBottomMargin, 1, PointsToLayout(layout.FooterFromEdge)));
        Rows.append(row(rkGapBelowPage, 1, gap));
        return;
    }
    // The lines of every page, bucketed once and sorted by their tops.
    QList<QList<int>> byPage(pages + 1);
    for (int i = 0; i < Lines.size(); ++i)
        if (Lines[i].Page >= 1 && Lines[i].Page <= pages)
            byPage[Lines[i].Page].append(i);
    for (int p = 1; p <= pages; ++p) {
        QList<int>& lines = byPage[p];
        std::stable_sort(lines.begin(), lines.end(), [&](int a, int b) { return Lines[a].Top < Lines[b].Top; });
        Rows.append(row(rkGapAbovePage, p, gap));
        Rows.append(row(rkTopMargin, p, PointsToLayout(layout.HeaderFromEdge)));
        Rows.append(row(rkHeader, p, PointsToLayout(double(layout.MarginTop) - layout.HeaderFromEdge)));
        int bottomGap = 0;
        int lastMain = -1;
        for (int n = 0; n < lines.size(); ++n) {
            const TBWLineData& line = Lines[lines[n]];
            bottomGap = qMax(bottomGap, int(line.BottomGap));
            if (line.ParType == ptMainText)
                lastMain = n;
        }
        for (int n = 0; n < lines.size(); ++n) {
            Rows.append(row(rkLine, p, Lines[lines[n]].Height, lines[n]));
            if (n == lastMain && bottomGap > 0)
                Rows.append(row(rkNotesGap, p, bottomGap));
        }
        Rows.append(row(rkFooter, p, qMax(0, PointsToLayout(double(layout.MarginBottom) - layout.FooterFromEdge))));
        Rows.append(row(rkBottomMargin, p, PointsToLayout(layout.FooterFromEdge)));
        Rows.append(row(rkGapBelowPage, p, gap));
    }
    // Each text row reaches down to the next line's top; the header row
    // takes the first line's space above.
    const int footerTop = PointsToLayout(double(GetPageHeight()) - layout.MarginBottom);
    int next = -1;
    int above = 0;
    for (int r = Rows.size() - 1; r >= 0; --r) {
        TBWLineXRef& current = Rows[r];
        switch (current.Kind) {
        case rkLine: {
            const TBWLineData& line = Lines[current.Line];
            current.Height = next - line.Top;
            above = line.SpaceAbove;
            next = line.Top;
            break;
        }
        case rkHeader: current.Height = above + qMax(int(current.Height), 0); break;
        case rkNotesGap: next -= current.Height; break;
        case rkFooter:
            above = 0;
            next = footerTop;
            break;
        default: break;
        }
    }
}
