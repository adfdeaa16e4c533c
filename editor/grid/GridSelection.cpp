// The word grid's rows and the document's words: a row's word by the
// number in its column 0, the grid's selection made the document's, the
// displayed rows of a range of words, a cell's text, the clicks on cells.
#include <QMenu>
#include <QScopedValueRollback>
#include <QTableView>

#include "document/BWDocuments.h"
#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/grid/DocGridModel.h"
#include "editor/grid/DocGridProxy.h"
#include "editor/grid/GridCells.h"

int TfrmDocViewer::GridRowToWord(int Row) const
{
    return GridRealRowToWord(grdDocOrder->RealRowOfDisplayed(Row));
}

// A displayed row becomes a real row, then a model row, whose stored number gives the word. The
// range check turns a number that no longer fits the document into -1: with 10 words, 10 gives
// word 9 and 11 gives -1.
int TfrmDocViewer::GridRealRowToWord(int RealRow) const
{
    const int number = grdDocRows->Number(grdDocOrder->ModelRowOfReal(RealRow));
    return number >= 1 && number <= GetCurrentDocument()->Words.Count() ? number - 1 : -1;
}

void TfrmDocViewer::DocEditGetText(int Column, int Row, QString& Text, bool Raw)
{
    Text = GridCellText(*GetCurrentDocument(), *this, Column, GridRowToWord(Row), Raw);
}

// Top and Bottom are displayed rows. Unless the change came from the grid, the grid's own
// selection is moved first; then the document's selection follows.
void TfrmDocViewer::ChangeGridSelection(int Left, int Top, int Right, int Bottom, bool FromGrid)
{
    if (!FromGrid && Top >= 0 && Bottom < grdDocOrder->DisplayedRowCount()) {
        // Left is only a fallback: an existing grid selection overwrites it, so the user's column
        // is kept.
        int left = Left, top, right, bottom;
        GridSelectionBounds(left, top, right, bottom);
        const QScopedValueRollback<bool> selecting(m_gridSelecting, true);
        grdDoc->selectionModel()->select(
            QItemSelection(grdDocOrder->index(Top, left), grdDocOrder->index(Bottom, left)),
            QItemSelectionModel::ClearAndSelect);
        grdDoc->selectionModel()->setCurrentIndex(grdDocOrder->index(Top, left), QItemSelectionModel::NoUpdate);
    }
    Q_UNUSED(Right);
    const int first = GridRowToWord(Top);
    const int last = GridRowToWord(Bottom);
    if (first < 0 || last < 0)
        return;
    TBWDocument& doc = *GetCurrentDocument();
    // Compares with the old selection, so it must precede SelectWord. From words 5 to 8, a new
    // range 5 to 10 shows 10, 3 to 8 shows 3, and 6 to 7 gives -1.
    const int show = last > doc.GetSelLastWord() ? last : doc.GetSelFirstWord() >= first ? first : -1;
    // A bottom row whose word comes first leaves that word alone selected.
    doc.SelectWord(first, false);
    doc.SetSelLastWord(last);
    doc.SetCaretMode(0);
    // While this is set, SelectGridRowsOfSelection returns early, so the refresh does not
    // overwrite the selection being made in the grid.
    const QScopedValueRollback<bool> fromGrid(m_gridSelectionFromGrid, FromGrid);
    GetCurrentDocument()->AnnounceChange({.ShowWord = show, .FollowInMain = true});
}

// Words come in displayed order and filtered ones are missing: rows showing words 7, 2 and 5 with
// a range of 2 to 5 give 2, 5.
bool TfrmDocViewer::GetVisibleSelectedWords(TBWWordIDArray& Indexes, int First, int Last)
{
    Indexes.clear();
    for (int row = 0; row < grdDocOrder->DisplayedRowCount(); ++row) {
        const int word = GridRowToWord(row);
        if (word >= First && word <= Last)
            Indexes.append(word);
    }
    return !Indexes.isEmpty();
}

void TfrmDocViewer::grdDocClickCell(int Column, int Row)
{
    // The lock column toggles the word's lock.
    const int word = GridRowToWord(Row);
    if (Column != GridColExtra || !GridLockColumn() || word < 0)
        return;
    TBWDocument& doc = *GetCurrentDocument();
    TEditScope edit(doc, {.Update = vuGrid});
    TBWWord* clicked = doc.Words.GetItem(word);
    clicked->SetLocked(!clicked->Data.Locked);
    // Makes the next refresh treat the content as changed, so an active filter is applied again
    // with the new lock state.
    m_gridBuild.Current = false;
}

void TfrmDocViewer::grdDocRightClickCell(int Column, int Row, const QPoint& Global)
{
    // Stored before either menu opens, because the column filter commands act on this column. A
    // negative row means the header was clicked.
    GridMenuColumn = Column;
    if (Row < 0) {
        pmGridFixed->popup(Global);
        return;
    }
    // A right click inside the selection keeps it, so the menu's commands act on all of it;
    // outside, the clicked cell is selected first.
    if (!grdDoc->selectionModel()->isSelected(grdDocOrder->index(Row, Column))) {
        {
            // The inner block lowers this flag again before the document's selection is changed.
            const QScopedValueRollback<bool> selecting(m_gridSelecting, true);
            grdDoc->selectionModel()->setCurrentIndex(grdDocOrder->index(Row, Column),
                                                      QItemSelectionModel::ClearAndSelect);
        }
        const int word = GridRowToWord(Row);
        if (word >= 0) {
            GetCurrentDocument()->SelectWord(word, false);
            GetCurrentDocument()->SetCaretMode(0);
            const QScopedValueRollback<bool> fromGrid(m_gridSelectionFromGrid, true);
            GetCurrentDocument()->AnnounceChange({.ShowWord = word});
        }
    }
    pmDocEdit->popup(Global);
}

void TfrmDocViewer::SelectFirstGridRow(bool ScrollToTop)
{
    if (grdDocOrder->DisplayedRowCount() == 0)
        return;
    ChangeGridSelection(GridColMain, 0, GridColMain, 0);
    // Done last, since the refresh after the selection change can scroll the grid itself.
    if (ScrollToTop)
        grdDoc->scrollToTop();
}
