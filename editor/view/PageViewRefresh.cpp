// The page view's rows and columns for the current mode and zoom, built
// again only when the layout or what they were built for changed, and
// the scrolling that keeps the reader's place. A refresh lays out from
// the change only (TBWDocument::PaginateFrom).
#include <QScopedValueRollback>
#include <algorithm>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/view/PageView.h"
#include "editor/view/PageViewSizes.h"
#include "editor/view/ViewPaint.h"

namespace {

// The simple view keeps its text this far off the view's edges: its
// margin strips, white like the rows, where a bordered paragraph's sides,
// a note's hanging marker and text drawn wider than laid out still show.
constexpr int SimpleViewBorder = 8;

// Only the changed words are measured again, unless a change of the
// document's own settings (fonts, output lines, styles) asks for all.
void LayOutForEditor(TBWDocument& Doc)
{
    Doc.LayoutDocument(Doc.MeasureAll, -1, msLayout, nullptr, 1.0f, true, false);
}

// The gap above the page that holds Row; Row itself when there is none.
int PageTopRow(const TBWDocument& Doc, int Row)
{
    for (int row = std::min(Row, int(Doc.Rows.size()) - 1); row >= 0; --row)
        if (Doc.Rows[row].Kind == rkGapAbovePage)
            return row;
    return Row;
}

}  // namespace

void TfrmDocViewer::RefreshPreview(int FromWord)
{
    TBWDocument& doc = *GetCurrentDocument();
    ApplyPreviewFrame();
    const QSize area = lstPreview->viewport()->size();
    if (!SimpleView) {
        // The fit needs the view's size only, not the layout: the layout
        // below then already has the zoom.
        const int fit = FitZoom(ZoomMode, area.width(), area.height(), doc.GetPageWidth(), doc.GetPageHeight(),
                                doc.PreviewZoom);
        if (std::clamp(fit, MinPreviewZoom, MaxPreviewZoom) != doc.PreviewZoom)
            doc.SetPreviewZoom(fit);
    }
    const int textWidth = std::max(area.width() - 2 * SimpleViewBorder, 0);
    const int layoutWidth = SimpleView ? SimpleViewLayoutWidth(textWidth, doc.PreviewZoom) : -1;
    if (doc.LayoutDirty || CurrentPreviewBuild(layoutWidth) != m_previewBuild)
        RebuildPreviewRows(layoutWidth);
    if (SimpleView) {
        lstPreview->SetColumns({true, SimpleViewBorder, textWidth, SimpleViewBorder});
    } else {
        const int page = PageColumnWidth(doc.GetPageWidth(), doc.PreviewZoom);
        const int margin = MarginColumnsWidth(ZoomMode, area.width(), page);
        lstPreview->SetColumns({true, margin, page, margin});
    }
    if (FromWord >= 0)
        ScrollToWord(FromWord);
    // The painter places the caret again as it paints its line; until then
    // an old place must not show.
    CaretRect = QRect();
    lstPreview->viewport()->update();
}

void TfrmDocViewer::ApplyPreviewFrame()
{
    // Showing or hiding a scroll bar resizes the viewport; the refresh
    // reads the new size itself. Qt lays the bars out again at every call
    // of a setter: only changes are set.
    const QScopedValueRollback<bool> refreshing(m_previewRefreshing, true);
    if (lstPreview->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOn)
        lstPreview->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    const bool sideways = !SimpleView && PrintViewScrollsSideways(ZoomMode, lstPreview->viewport()->width());
    const Qt::ScrollBarPolicy horizontal = sideways ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff;
    if (lstPreview->horizontalScrollBarPolicy() != horizontal)
        lstPreview->setHorizontalScrollBarPolicy(horizontal);
    lstPreview->SetGroundColor(TColorToQColor(SimpleView ? PaperColor : PageGapColor));
}

TfrmDocViewer::TPreviewBuild TfrmDocViewer::CurrentPreviewBuild(int LayoutWidth) const
{
    const TBWDocument& doc = *GetCurrentDocument();
    return {&doc, SimpleView, doc.PreviewZoom, LayoutWidth, doc.Words.Count(), doc.Lines.size(), doc.Rows.size()};
}

void TfrmDocViewer::RebuildPreviewRows(int LayoutWidth)
{
    TBWDocument& doc = *GetCurrentDocument();
    if (doc.LayoutDirty)
        LayOutForEditor(doc);
    QList<int> heights;
    if (SimpleView) {
        if (doc.Words.Count() == 0) {
            doc.Lines.clear();
            doc.Rows.clear();
        } else {
            doc.PaginateFrom(-1, LayoutWidth, true);
        }
        heights = SimpleViewRowHeights(doc.Lines, doc.PreviewZoom);
    } else {
        doc.PaginateFrom(-1, -1, false);
        heights = PrintViewRowHeights(doc.Rows, doc.PreviewZoom);
    }
    WriteViewTops(doc.Lines, doc.Rows, RowTops(heights));
    lstPreview->SetRowHeights(heights);
    m_previewBuild = CurrentPreviewBuild(LayoutWidth);
}

void TfrmDocViewer::ScrollToWord(int Word)
{
    const int row = GetCurrentDocument()->GetLineOfWord(Word, SimpleView);
    if (row >= 0 && lstPreview->RowCount() > 0)
        lstPreview->ScrollToRow(row);
}

int TfrmDocViewer::FindViewRow(int Index) const
{
    return Index >= 0 && Index < lstPreview->RowCount() ? Index : -1;
}

void TfrmDocViewer::ViewChanged()
{
    if (m_viewChanging)
        return;
    const QScopedValueRollback<bool> changing(m_viewChanging, true);
    const int top = lstPreview->TopRow();
    const int anchor = top >= 0 ? GetCurrentDocument()->GetLineFirstWord(top, SimpleView) : -1;
    // A page's gap, margin or header at the top stays there above its first
    // line, rather than scrolling away with each resize.
    const int above = anchor >= 0 ? std::max(GetCurrentDocument()->GetLineOfWord(anchor, SimpleView) - top, 0) : 0;
    RefreshViews(-1, false, false);
    const TBWDocument& doc = *GetCurrentDocument();
    const int rows = lstPreview->RowCount();
    if (rows == 0)
        return;
    if (anchor >= 0) {
        int row = std::clamp(doc.GetLineOfWord(anchor, SimpleView), 0, rows - 1);
        if (!SimpleView && ZoomMode == zmWholePage)
            row = PageTopRow(doc, row);
        else
            row = std::max(row - above, 0);
        lstPreview->SetTopRow(row);
        return;
    }
    const int selected = doc.GetLineOfWord(doc.GetSelFirstWord(), SimpleView);
    if (selected >= 0 && selected < rows)
        lstPreview->ScrollToRow(selected);
}

void TfrmDocViewer::SetSimpleView(bool On)
{
    SimpleView = On;
    if (!On)
        return;
    TBWDocument* doc = GetCurrentDocument();
    doc->SetShowLineNumbers(false);
    doc->SetShowWordNumbers(false);
    doc->SetShowCharNumbers(false);
}

void TfrmDocViewer::SetZoomMode(int Mode)
{
    if (Mode >= zmFixed && Mode <= zmWholePage)
        ZoomMode = quint8(Mode);
}
