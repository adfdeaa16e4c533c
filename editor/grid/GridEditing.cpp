// Editing through the word grid: a cell's edit written back into its word,
// the grid's own Copy, Copy All, Copy Column(s), Paste and Blank, and the
// cell menu's states.
#include <QAction>
#include <QTableView>

#include "document/BWDocuments.h"
#include "document/model/EditScope.h"
#include "editor/DocViewForm.h"
#include "editor/grid/DocGridDelegate.h"
#include "editor/grid/DocGridModel.h"
#include "editor/grid/DocGridProxy.h"
#include "editor/grid/GridClipboard.h"
#include "editor/grid/GridColumns.h"
#include "editor/grid/GridWriteBack.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/Clipboard.h"
#include "platform/text/Translation.h"

// Harmless before the cell delegate exists. AssignGridColumns calls this first, so that no open
// editor outlives the columns it was opened on.
void TfrmDocViewer::EndGridCellEdit()
{
    if (grdDocCells)
        grdDocCells->EndEdit();
}

// The one write shared by typing, Paste and Blank. RealRow also counts the rows a filter hides, so
// callers convert a displayed row first, and each caller holds the edit scope, since none is
// opened here. On false the grid's build mark stays as it was.
bool TfrmDocViewer::ApplyGridCellText(int Column, int RealRow, const QString& Text)
{
    if (!ApplyWordCellText(*GetCurrentDocument(), *this, Column, GridRealRowToWord(RealRow), Text))
        return false;
    // The next refresh filters and counts again.
    m_gridBuild.Current = false;
    return true;
}

void TfrmDocViewer::grdDocCellValidate(int Column, int Row, const QString& Text)
{
    // The grid repaints its rows and the page view refreshes here.
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    // Row is a displayed row. Only an accepted text repaints; a refused one cancels the scope
    // instead. Row - 1 takes in the row above, and for row 0 EndGridEdit raises the resulting -1
    // to 0.
    if (ApplyGridCellText(Column, grdDocOrder->RealRowOfDisplayed(Row), Text))
        EndGridEdit(Row - 1, Row);
    else
        edit.Cancel();
}

void TfrmDocViewer::EndGridEdit(int FirstRow, int LastRow)
{
    RefreshPreview(-1);
    const QRect first = grdDoc->visualRect(grdDocOrder->index(qMax(FirstRow, 0), 0));
    const QRect last = grdDoc->visualRect(grdDocOrder->index(qMax(LastRow, 0), 0));
    grdDoc->viewport()->update(0, first.top(), grdDoc->viewport()->width(), last.bottom() - first.top() + 1);
}

namespace {

// The grid's columns a copy of whole columns writes: the number column
// (the row header), the shown columns, without the punctuation columns in
// the length and the frequency style.
bool CopiesColumn(const TfrmDocViewer& Form, int Column)
{
    // This test must come first: AssignGridColumns hides the number column in the view because the
    // row header shows it, so the hidden check below would leave it out.
    if (Column == Form.GridColNumber)
        return true;
    if (Form.grdDoc->isColumnHidden(Column))
        return false;
    const bool punctuation = Column == Form.GridColLeading || Column == Form.GridColTrailing;
    return !(punctuation && Form.GridSortStyle != gssNormal);
}

}  // namespace

// Copies the rectangle around the selection, so cells lying between separate selected ranges are
// copied too. Unlike CopyGridColumns it writes no header and asks for the raw cell texts.
void TfrmDocViewer::pmiEditCopyClick()
{
    int left, top, right, bottom;
    if (!GridSelectionBounds(left, top, right, bottom))
        return;
    QList<QStringList> rows;
    for (int row = top; row <= bottom; ++row) {
        QStringList fields;
        for (int column = left; column <= right; ++column) {
            // The number column counts as hidden in the view, so a plain Copy never contains it.
            if (grdDoc->isColumnHidden(column))
                continue;
            QString text;
            DocEditGetText(column, row, text, true);
            fields.append(text);
        }
        rows.append(fields);
    }
    Clipboard().SetText(FormatGridCopy(rows));
}

void TfrmDocViewer::pmiEditCopyAllClick()
{
    CopyGridColumns(0, GridColumnCount() - 1);
}

void TfrmDocViewer::pmiEditCopyColumnClick()
{
    int left, top, right, bottom;
    if (GridSelectionBounds(left, top, right, bottom))
        CopyGridColumns(left, right);
}

// Serves Copy All and Copy Column(s). With no displayed rows or an invalid First the clipboard
// keeps its content. Last may lie beyond the grid: with 8 columns, a Last of 9 stops at column 7.
void TfrmDocViewer::CopyGridColumns(int First, int Last)
{
    if (grdDocOrder->DisplayedRowCount() == 0 || !IsGridColumn(First))
        return;
    const TBWDocument& doc = *GetCurrentDocument();
    QStringList header;
    QList<int> columns;
    for (int column = First; column <= qMin(Last, GridColumnCount() - 1); ++column) {
        if (!CopiesColumn(*this, column))
            continue;
        columns.append(column);
        QString field;
        // A column can yield no header field and still be copied, so the header may be shorter
        // than the rows. That is why the number of columns is handed to FormatGridColumns
        // separately.
        if (GridCopyHeaderField(doc, *this, column, field))
            header.append(field);
    }
    QList<QStringList> rows;
    // Only displayed rows are walked, in their displayed order, so filtered words stay out and the
    // sort carries over to the copy.
    for (int row = 0; row < grdDocOrder->DisplayedRowCount(); ++row) {
        QStringList fields;
        for (int column : columns) {
            QString text;
            DocEditGetText(column, row, text, false);
            fields.append(text);
        }
        rows.append(fields);
    }
    Clipboard().SetText(FormatGridColumns(header, rows, int(columns.size())));
}

void TfrmDocViewer::pmiEditPasteClick()
{
    bool shortened = false;
    const QList<QStringList> lines = ParseGridPaste(Clipboard().Text(), &shortened);
    int left, top, right, bottom;
    if (lines.isEmpty() || !GridSelectionBounds(left, top, right, bottom))
        return;
    // All target cells are worked out before the first write, so no write can affect where a later
    // one goes. Placement counts in real rows, and the callback tells it which of them the filter
    // leaves visible.
    const QList<TGridPasteCell> cells =
        PlaceGridPaste(lines, grdDocOrder->RealRowOfDisplayed(top), grdDocOrder->RealRowOfDisplayed(bottom), left,
                       grdDocOrder->RealRowCount(), GridColumnCount(),
                       [this](int RealRow) { return grdDocOrder->IsRealRowShown(RealRow); });
    {
        // One scope spans all the cells, and a refused cell does not stop the others. The block
        // closes the scope before the message box below, so the edit is not held open while the
        // user reads it.
        TEditScope edit(*GetCurrentDocument());
        for (const TGridPasteCell& cell : cells)
            ApplyGridCellText(cell.Column, cell.RealRow, cell.Text);
    }
    if (shortened)
        ShowMessageBox(this, _("The clipboard text was too long for the grid: only its first part was pasted."),
                       _("Paste"), mbOk | mbIconWarning);
}

void TfrmDocViewer::pmiEditBlankClick()
{
    int left, top, right, bottom;
    if (!GridSelectionBounds(left, top, right, bottom))
        return;
    TEditScope edit(*GetCurrentDocument(), {.Update = vuNone});
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            // The two punctuation columns are emptied, while other columns are given a single
            // space, so the texts written differ by column.
            const bool punctuation = column == GridColLeading || column == GridColTrailing;
            ApplyGridCellText(column, grdDocOrder->RealRowOfDisplayed(row),
                              punctuation ? QString() : QStringLiteral(" "));
        }
    }
    EndGridEdit(top - 1, bottom);
}

void TfrmDocViewer::pmDocEditPopup()
{
    const TBWDocument& doc = *GetCurrentDocument();
    actAutoFitGridCols->setChecked(GridAutoArrange);
    // GridSelectionBounds leaves its arguments alone when nothing is selected. Left then stays -1,
    // which is no column, and Copy Column is disabled; the other three bounds are not read here.
    int left = -1, top, right, bottom;
    GridSelectionBounds(left, top, right, bottom);
    findChild<QAction*>(QStringLiteral("pmiEditCopyColumn"))->setEnabled(IsGridColumn(left));
    // Both marks start from whether there is a selection, so without one they are false rather
    // than true for an empty range. Each word can then only clear them: locked, locked, unlocked
    // gives an unticked item.
    bool locked = doc.HasSelection();
    bool checked = doc.HasSelection();
    for (int word = doc.GetSelFirstWord(); doc.HasSelection() && word <= doc.GetSelLastWord(); ++word) {
        locked = locked && doc.Words.GetItem(word)->Data.Locked;
        checked = checked && doc.Words.GetItem(word)->Data.Checked;
    }
    QAction* lockItem = findChild<QAction*>(QStringLiteral("pmiDocGridWordLocked"));
    lockItem->setChecked(locked);
    lockItem->setEnabled(doc.HasSelection());
    findChild<QAction*>(QStringLiteral("pmiDocGridWordChecked"))->setChecked(checked);
    findChild<QAction*>(QStringLiteral("pmiDocGridWordFormat"))->setEnabled(doc.HasSelection());
}
