// The word grid following the document: its rows, columns, extra column,
// filter and selection after every RefreshViews, and the column widths.
// A refresh after a caret move touches no row: rows are rebuilt only when
// their count changed, the filter applied again and the frequencies
// counted again only when the words may have changed.
#include <QHeaderView>
#include <QIcon>
#include <QTableView>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/grid/DocGridHeader.h"
#include "editor/grid/DocGridModel.h"
#include "editor/grid/DocGridProxy.h"
#include "editor/grid/GridColumns.h"
#include "editor/grid/GridRows.h"
#include "editor/grid/GridWidths.h"

namespace {

// The words edited since the last layout (which clears their marks),
// looked up in the dictionary once here rather than for every cell shown.
void LookUpEditedWords(TBWDocument& Doc)
{
    for (int i = 0; i < Doc.Words.Count(); ++i)
        if (Doc.Words.GetItem(i)->Changed)
            Doc.LookupWordEntry(i, true);
}

}  // namespace

void TfrmDocViewer::RefreshDocGrid(bool RefilterGrid)
{
    const bool filterWasActive = grdDocOrder->FilterActive();
    bool rebuilt = false;
    bool changed = false;
    PrepareGridRows(rebuilt, changed);
    if (!GridColumnsMatch(*GetCurrentDocument(), *this)) {
        AssignGridColumns();
        rebuilt = true;
    }
    ShowGridExtraColumn();
    // New rows come in document order: the sort in force orders them.
    if (rebuilt)
        ResortGrid();
    if (filterWasActive && grdDocRows->rowCount() > 0 && (RefilterGrid || rebuilt || changed))
        RebuildGridFilters();
    SelectGridRowsOfSelection();
    if (GridAutoArrange)
        ArrangeGridColumns();
}

bool TfrmDocViewer::GridContentChanged() const
{
    const TBWDocument& doc = *GetCurrentDocument();
    return !m_gridBuild.Current || doc.LayoutDirty || m_gridBuild.Document != &doc
           || m_gridBuild.Words != doc.Words.Count();
}

void TfrmDocViewer::PrepareGridRows(bool& Rebuilt, bool& Changed)
{
    TBWDocument& doc = *GetCurrentDocument();
    Changed = GridContentChanged();
    if (doc.LayoutDirty)
        LookUpEditedWords(doc);
    if (Changed)
        m_gridBuild.Counted = false;
    if (GridDistinctRows || GridSortStyle == gssFrequency)
        CountGridFrequencies();
    const int count = GridDistinctRows ? int(doc.DistinctRows.size()) : doc.Words.Count();
    Rebuilt = count <= 1 || count != grdDocRows->rowCount() || m_gridBuild.Document != &doc
              || m_gridBuild.DistinctRows != GridDistinctRows
              || (GridDistinctRows && Changed && GridRowNumbers(doc, true) != grdDocRows->Numbers());
    if (Rebuilt)
        RenumberGridRows();
    m_gridBuild.Document = &doc;
    m_gridBuild.Words = doc.Words.Count();
    m_gridBuild.DistinctRows = GridDistinctRows;
    m_gridBuild.Current = true;
}

void TfrmDocViewer::CountGridFrequencies()
{
    TBWDocument& doc = *GetCurrentDocument();
    if (m_gridBuild.Counted && !GridContentChanged())
        return;
    doc.CountWordFrequencies();
    m_gridBuild.Counted = true;
}

void TfrmDocViewer::RenumberGridRows()
{
    const TBWDocument& doc = *GetCurrentDocument();
    grdDocRows->SetRows(GridRowNumbers(doc, GridDistinctRows), doc.Words.Count());
}

void TfrmDocViewer::AssignGridColumns()
{
    EndGridCellEdit();
    ::AssignGridColumns(*GetCurrentDocument(), *this);
    // Conditions and the sort belonged to the columns as they stood.
    grdDocHeader->SetColumnCount(GridColumnCount());
    grdDocHeader->ClearConditions();
    grdDocHeader->SetFilterActive(false);
    GridSortColumn = -1;
    grdDocRows->SetColumnCount(GridColumnCount());
    for (int column = 0; column < GridColumnCount(); ++column)
        grdDoc->setColumnHidden(column, false);
    // The number column is the row header.
    grdDoc->setColumnHidden(GridColNumber, true);
}

void TfrmDocViewer::ShowGridExtraColumn()
{
    const bool shown = GridExtraShown();
    if (grdDoc->isColumnHidden(GridColExtra) == shown)
        grdDoc->setColumnHidden(GridColExtra, !shown);
    static const QIcon lock(QStringLiteral(":/editor/icons/lock.svg"));
    grdDocHeader->SetPictureColumn(GridLockColumn() ? GridColExtra : -1, lock);
}

void TfrmDocViewer::SelectGridRowsOfSelection()
{
    const TBWDocument& doc = *GetCurrentDocument();
    if (m_gridSelectionFromGrid)
        return;
    int top = -1;
    int bottom = -1;
    if (doc.HasSelection()) {
        for (int word = doc.GetSelFirstWord(); word <= doc.GetSelLastWord(); ++word) {
            const int row = grdDocOrder->DisplayedRowOfModel(grdDocRows->RowOfWord(word));
            if (row < 0)
                continue;
            top = top < 0 ? row : qMin(top, row);
            bottom = qMax(bottom, row);
        }
    }
    int left = GridColMain;
    int right = GridColMain;
    int oldTop, oldBottom;
    GridSelectionBounds(left, oldTop, right, oldBottom);
    m_gridSelecting = true;
    QItemSelectionModel& selection = *grdDoc->selectionModel();
    if (top < 0) {
        selection.clearSelection();
    } else {
        const QModelIndex first = grdDocOrder->index(top, left);
        selection.select(QItemSelection(first, grdDocOrder->index(bottom, right)),
                         QItemSelectionModel::ClearAndSelect);
        selection.setCurrentIndex(first, QItemSelectionModel::NoUpdate);
        // The grid follows the document's selection when it moved.
        if (top != m_gridSelectedTop)
            grdDoc->scrollTo(first);
    }
    m_gridSelectedTop = top;
    m_gridSelecting = false;
}

bool TfrmDocViewer::GridSelectionBounds(int& Left, int& Top, int& Right, int& Bottom) const
{
    const QItemSelection selection = grdDoc->selectionModel()->selection();
    if (selection.isEmpty())
        return false;
    Left = Top = INT_MAX;
    Right = Bottom = -1;
    for (const QItemSelectionRange& range : selection) {
        Left = qMin(Left, range.left());
        Top = qMin(Top, range.top());
        Right = qMax(Right, range.right());
        Bottom = qMax(Bottom, range.bottom());
    }
    return true;
}

int TfrmDocViewer::GridVisibleRowCount() const
{
    return grdDocOrder ? grdDocOrder->DisplayedRowCount() : GetCurrentDocument()->Words.Count();
}

void TfrmDocViewer::ArrangeGridColumns()
{
    if (!GridAutoArrange || !GridColumnsAssigned)
        return;
    const int words = GetCurrentDocument()->Words.Count();
    const int numberWidth = qMax(GridNumberColumnWidth(grdDoc->font().pointSizeF(), words),
                                 GridNumberTextWidth(*grdDoc->verticalHeader(), words));
    // The table view's own sizeHintForColumn is protected; the item view's
    // is not.
    const QAbstractItemView& cells = *grdDoc;
    const int extraWidth = GridExtraShown() ? qMax(cells.sizeHintForColumn(GridColExtra),
                                                   grdDocHeader->sectionSizeHint(GridColExtra))
                                            : -1;
    // The row headers and the cells share the width inside the frame and
    // the vertical scroll bar; a change of either resizes the viewport,
    // which arranges the columns again.
    const int client = grdDoc->viewport()->width() + grdDoc->verticalHeader()->width();
    const QList<int> widths = ArrangeGridWidths(*this, numberWidth, extraWidth, client);
    grdDoc->verticalHeader()->setFixedWidth(widths[GridColNumber]);
    for (int column = 1; column < widths.size(); ++column)
        if (!grdDoc->isColumnHidden(column) && grdDoc->columnWidth(column) != widths[column])
            grdDoc->setColumnWidth(column, widths[column]);
}

void TfrmDocViewer::SetGridAutoArrange(bool On)
{
    GridAutoArrange = On;
    // Arranged columns always fit; the user's own may not.
    grdDoc->setHorizontalScrollBarPolicy(On ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    if (On)
        ArrangeGridColumns();
}

void TfrmDocViewer::actGridAutoArrangeExecute()
{
    SetGridAutoArrange(actAutoFitGridCols->isChecked());
}

void TfrmDocViewer::grdDocEndColumnSize(int)
{
    SetGridAutoArrange(false);
}

void TfrmDocViewer::grdDocResize()
{
    if (GridAutoArrange)
        ArrangeGridColumns();
}
