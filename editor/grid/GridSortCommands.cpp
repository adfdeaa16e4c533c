// The word grid's sorting, sort styles and distinct rows, the header menu
// with its checks, and a click on a header cell.
#include <QAction>
#include <QGuiApplication>
#include <QMenu>
#include <QTableView>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/grid/DocGridHeader.h"
#include "editor/grid/DocGridModel.h"
#include "editor/grid/DocGridProxy.h"
#include "editor/grid/GridCells.h"
#include "editor/grid/GridSorting.h"

namespace {

// The hourglass while the rows are sorted.
class TWaitCursor {
public:
    // The cursor lasts as long as the object, so each way out of the scope restores it.
    TWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TWaitCursor() { QGuiApplication::restoreOverrideCursor(); }
    TWaitCursor(const TWaitCursor&) = delete;
    TWaitCursor& operator=(const TWaitCursor&) = delete;
};

// The model's rows stand in document order: by the number column they
// need no sort.
QList<int> NumberOrder(int Count, bool Ascending)
{
    // Three rows give 0, 1, 2 ascending and 2, 1, 0 descending.
    QList<int> order(Count);
    for (int row = 0; row < Count; ++row)
        order[row] = Ascending ? row : Count - 1 - row;
    return order;
}

}  // namespace

// Applies the stored sort column and direction to the rows; it leaves the selection alone, so
// callers that must keep it call SelectGridRowsOfSelection afterwards.
void TfrmDocViewer::ResortGrid()
{
    const int count = grdDocRows->rowCount();
    grdDocHeader->SetSortMark(GridSortColumn, GridSortAscending);
    // Column -1 means unsorted and gives document order even if GridSortAscending is false.
    if (GridSortColumn < 0 || GridSortColumn == GridColNumber) {
        grdDocOrder->SetOrder(NumberOrder(count, GridSortColumn < 0 || GridSortAscending));
        return;
    }
    const TWaitCursor wait;
    const TBWDocument& doc = *GetCurrentDocument();
    const int column = GridSortColumn;
    // The word's number breaks ties, so rows with equal cells stay in document order in both
    // directions.
    grdDocOrder->SetOrder(SortGridRows(
        count, GridColumnCompare(*this, column), GridSortAscending,
        [&](int Row) { return GridCellText(doc, *this, column, grdDocRows->WordOfRow(Row), false); },
        [this](int Row) { return grdDocRows->Number(Row); }));
}

void TfrmDocViewer::SortGridByColumn(int Column, bool Ascending)
{
    // Also turns away GridMenuColumn while it is still -1.
    if (!IsGridColumn(Column))
        return;
    // The frequency style compares cells as numbers, so ordinary text would count as 0 and keep
    // document order; sorting by another column therefore returns to the normal style first.
    if (Column != GridColExtra && GridSortStyle == gssFrequency) {
        SetGridSortStyle(gssNormal);
        RefreshDocGrid(false);
    }
    GridSortColumn = Column;
    GridSortAscending = Ascending;
    ResortGrid();
    SelectGridRowsOfSelection();
}

void TfrmDocViewer::SetGridSortStyle(quint8 Style)
{
    if (Style == GridSortStyle)
        return;
    GridSortStyle = Style;
    if (Style == gssFrequency)
        GetCurrentDocument()->SetCountFrequencies(true);
    grdDocRows->CellsChanged();
}

void TfrmDocViewer::pmiGridSortOptionClick(QAction* Item)
{
    const int tag = Item->data().toInt();
    SetGridSortStyle(Item->isChecked() ? quint8(tag) : quint8(gssNormal));
    RefreshDocGrid(false);
    // Counting comes before the sort, which reads the cells' text; descending order puts the
    // highest counts on top.
    if (tag == gssFrequency && Item->isChecked()) {
        CountGridFrequencies();
        // With the frequency style gone, or the extra column showing something else in the new
        // style, the old order means nothing, so the rows return to number order.
        SortGridByColumn(GridColExtra, false);
    } else if (tag == gssFrequency || GridSortColumn == GridColExtra) {
        SortGridByColumn(GridColNumber, true);
    } else {
        // The same column, compared by the new style.
        ResortGrid();
        SelectGridRowsOfSelection();
    }
}

void TfrmDocViewer::SetGridDistinctRows(bool On)
{
    if (On == GridDistinctRows)
        return;
    GridDistinctRows = On;
    if (On)
        GetCurrentDocument()->SetCountFrequencies(true);
    RefreshDocGrid(false);
}

void TfrmDocViewer::GridFilterDistinctRows()
{
    // Read before the mask is emptied, because it decides below whether the filters are built
    // again for the new set of rows.
    const bool filtered = grdDocOrder->FilterActive();
    grdDocOrder->SetMask({});
    grdDocHeader->SetFilterActive(false);
    SetGridDistinctRows(pmiGridDistinctRows->isChecked());
    GetCurrentDocument()->AnnounceChange();
    if (filtered)
        RebuildGridFilters();
    ResortGrid();
    GetCurrentDocument()->AnnounceChange();
}

void TfrmDocViewer::ClearGridSortsAndFilters()
{
    SetGridDistinctRows(false);
    SetGridSortStyle(gssNormal);
    ClearGridFilters();
    // With fewer than two words there is nothing to order, so the sort column becomes -1 rather
    // than the number column.
    if (GetCurrentDocument()->Words.Count() < 2) {
        GridSortColumn = -1;
        ResortGrid();
    } else {
        SortGridByColumn(GridColNumber, true);
    }
    GetCurrentDocument()->AnnounceChange();
}

void TfrmDocViewer::pmGridFixedPopup()
{
    // Without the test for 0 or more, a menu column of -1 would match an unsorted grid's -1 and
    // check a sort item.
    const bool sorted = GridMenuColumn >= 0 && GridMenuColumn == GridSortColumn;
    findChild<QAction*>(QStringLiteral("pmiGridSortAsc"))->setChecked(sorted && GridSortAscending);
    findChild<QAction*>(QStringLiteral("pmiGridSortDesc"))->setChecked(sorted && !GridSortAscending);
    pmiGridDistinctRows->setChecked(GridDistinctRows);
    pmiGridSortFreq->setChecked(GridSortStyle == gssFrequency);
    pmiGridSortLength->setChecked(GridSortStyle == gssTextLength);
}

void TfrmDocViewer::pmiGridSortAscClick()
{
    SortGridByColumn(GridMenuColumn, true);
}

void TfrmDocViewer::pmiGridSortDescClick()
{
    SortGridByColumn(GridMenuColumn, false);
}

// The number column's header resets everything, the extra column's does nothing, and those between
// sort ascending, even on a repeated click.
void TfrmDocViewer::grdDocFixedCellClick(int Column)
{
    if (Column == GridColNumber)
        ClearGridSortsAndFilters();
    else if (Column > GridColNumber && Column < GridColExtra)
        SortGridByColumn(Column, true);
}

void TfrmDocViewer::grdDocFixedDropDownClick(int Column, const QPoint& Global)
{
    // Set before the menu opens, since its popup handler and sort items read this column.
    GridMenuColumn = Column;
    pmGridFixed->popup(Global);
}
