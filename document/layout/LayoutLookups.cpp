// Lookups between words, laid-out lines and page-view rows, and the counts
// the editor sizes its views with.
#include "document/BWDocuments.h"

namespace {

// How many rows on from a non-text row its page's first text row lies
// (kinds 0 and 4 do not step).
int RowsToText(quint8 Kind)
{
    // The steps rely on the fixed row order around a page. From a footer, six steps pass the
    // bottom margin, the gap below, then the next page's gap above, top margin and header, ending
    // on the next page's first text row.
    switch (Kind) {
    case rkGapAbovePage: return 3;
    case rkTopMargin: return 2;
    case rkHeader: return 1;
    case rkFooter: return 6;
    case rkBottomMargin: return 5;
    case rkGapBelowPage: return 4;
    default: return 0;
    }
}

} // namespace

int TBWDocument::GetLineFirstWord(int Index, bool IsLine) const
{
    if (Lines.isEmpty())
        return -1;
    if (IsLine)
        return Index >= 0 && Index < Lines.size() ? Lines[Index].FirstWord : -1;
    if (Index < 0 || Index >= Rows.size())
        return -1;
    const int row = Index + RowsToText(Rows[Index].Kind);
    // Stepping on from the last page's footer runs past the rows, so the answer is the document's
    // last word.
    if (row >= Rows.size())
        return Words.Count() - 1;
    const TBWLineXRef& target = Rows[row];
    if (target.Kind != rkLine || target.Line < 0 || target.Line >= Lines.size())
        return -1;
    return Lines[target.Line].FirstWord;
}

int TBWDocument::GetLineOfWord(int Word, bool AsLine) const
{
    const int line = m_layoutIndex.LineOfWord(Lines, Rows, Word);
    if (line < 0 || AsLine)
        return line;
    // Without AsLine the answer is an index into Rows, not Lines.
    return m_layoutIndex.RowOfLine(Lines, Rows, line);
}

int TBWDocument::GetPageCount() const
{
    if (LayoutDirty || Lines.isEmpty())
        return 0;
    int pages = 0;
    // Unassigned lines hold page -1, so a layout without pages counts 0.
    for (const TBWLineData& line : Lines)
        pages = qMax(pages, int(line.Page));
    return pages;
}

int TBWDocument::GetGridColumnCount() const
{
    // Each setting adds at most one column, however large its value.
    return 4 + int(ChineseSub > 0) + int(Romanization1 > 0) + int(Romanization2 > 0) + GetDefLanguageCount();
}

float TBWDocument::GetPageWidth() const
{
    const float smaller = qMin(PageLayout.PaperWidth, PageLayout.PaperHeight);
    const float larger = qMax(PageLayout.PaperWidth, PageLayout.PaperHeight);
    // The paper sides may be stored in either order: 842 by 595 in portrait still gives width 595.
    return PageLayout.Portrait ? smaller : larger;
}

float TBWDocument::GetPageHeight() const
{
    const float smaller = qMin(PageLayout.PaperWidth, PageLayout.PaperHeight);
    const float larger = qMax(PageLayout.PaperWidth, PageLayout.PaperHeight);
    return PageLayout.Portrait ? larger : smaller;
}
