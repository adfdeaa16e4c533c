// The word grid's column filters: the conditions in the header's stored
// texts, the filter built from them, and the commands of both menus that
// set and clear them.
#include <QTableView>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/grid/DocGridHeader.h"
#include "editor/grid/DocGridModel.h"
#include "editor/grid/DocGridProxy.h"
#include "editor/grid/GridCells.h"
#include "editor/grid/GridFilters.h"
#include "foundation/desktop/MessageHelpers.h"
#include "platform/desktop/InputBox.h"
#include "platform/text/Translation.h"

namespace {

// Whether a word's row passes every filter.
bool PassesFilters(const TBWDocument& Doc, const TDocGridState& State, const QList<TGridFilter>& Filters,
                   const QList<TGridCondition>& Conditions, int Word)
{
    // Filters and Conditions run in parallel, entry f of one belonging to entry f of the other.
    // The first failing condition settles the row, so later columns are not looked at.
    for (int f = 0; f < Filters.size(); ++f) {
        const int column = Filters[f].Column;
        const TGridCondition& condition = Conditions[f];
        // The text is rendered only for a real pattern. A blank or non-blank condition gets an
        // empty string, which its result does not depend on.
        const bool blank = GridCellIsBlank(Doc, State, column, Word);
        if (!condition.Passes(blank, condition.NeedsText() ? GridCellText(Doc, State, column, Word, false)
                                                             : QString()))
            return false;
    }
    return true;
}

}  // namespace

// Derives the whole mask from the header's conditions, which are the only record of the filters.
// Call it after changing one; it neither sorts, moves the selection nor announces anything.
void TfrmDocViewer::RebuildGridFilters()
{
    const QList<TGridFilter> filters = GridFiltersOf(grdDocHeader->Conditions());
    grdDocHeader->SetFilterActive(!filters.isEmpty());
    if (filters.isEmpty()) {
        grdDocOrder->SetMask({});
        return;
    }
    // Each condition is parsed once here, not once for every row.
    QList<TGridCondition> conditions;
    for (const TGridFilter& filter : filters)
        conditions.append(TGridCondition(filter.Condition));
    const TBWDocument& doc = *GetCurrentDocument();
    // The mask is indexed by model row, not by displayed row, so it does not depend on the sort in
    // force.
    QList<bool> shown(grdDocRows->rowCount());
    for (int row = 0; row < shown.size(); ++row)
        shown[row] = PassesFilters(doc, *this, filters, conditions, grdDocRows->WordOfRow(row));
    grdDocOrder->SetMask(shown);
}

// Asked before a condition is stored, so a refused one leaves the column's earlier filter working.
bool TfrmDocViewer::AcceptGridCondition(const QString& Condition)
{
    if (IsUsableGridCondition(Condition))
        return true;
    ShowMessageBox(this,
                   _("The condition \"%1\" has more than five \"*\", which the filter cannot match.").arg(Condition),
                   _("Column Filter Condition"), mbOk | mbIconWarning);
    return false;
}

// The condition must be in the header before the rebuild, which reads it from there. An empty Text
// removes this column's filter and leaves the others.
void TfrmDocViewer::SetColumnFilterText(int Column, const QString& Text)
{
    if (!IsGridColumn(Column) || !AcceptGridCondition(Text))
        return;
    grdDocHeader->SetCondition(Column, Text);
    RebuildGridFilters();
    ResortGrid();
    GetCurrentDocument()->AnnounceChange();
}

// Resets the conditions, the header's mark and the mask together, so no row stays hidden by a
// condition that is gone. Callers announce the change themselves.
void TfrmDocViewer::ClearGridFilters()
{
    grdDocHeader->ClearConditions();
    grdDocHeader->SetFilterActive(false);
    grdDocOrder->SetMask({});
}

void TfrmDocViewer::pmiColFilterClearClick()
{
    SetColumnFilterText(GridMenuColumn, QString());
}

void TfrmDocViewer::pmiColFilterBlankClick()
{
    SetColumnFilterText(GridMenuColumn, QStringLiteral("!?*"));
}

void TfrmDocViewer::pmiColFilterNonBlankClick()
{
    SetColumnFilterText(GridMenuColumn, QStringLiteral("?*"));
}

void TfrmDocViewer::pmiColFilterCustomClick()
{
    // Checked here as well as in SetColumnFilterText, so that the input box does not open for a
    // column that is not there.
    if (!IsGridColumn(GridMenuColumn))
        return;
    QString condition = grdDocHeader->Condition(GridMenuColumn);
    if (InputQuery(this, _("Column Filter Condition"), _("Column filter condition:"), condition))
        SetColumnFilterText(GridMenuColumn, condition);
}

void TfrmDocViewer::pmiDocGridClearFiltersClick()
{
    if (!IsGridColumn(GridMenuColumn))
        return;
    // Clears the clicked column only. This path does not go through AnnounceChange, so the grid's
    // selection and the status bar are brought up to date by hand.
    grdDocHeader->SetCondition(GridMenuColumn, QString());
    RebuildGridFilters();
    SelectGridRowsOfSelection();
    RefreshStatusbar();
}

void TfrmDocViewer::pmiDocGridFilterBySelClick()
{
    int left, top, right, bottom;
    if (!IsGridColumn(GridMenuColumn) || !GridSelectionBounds(left, top, right, bottom) || GridRowToWord(top) < 0)
        return;
    // The cell's text is taken as a pattern, as it stands.
    QString condition;
    // The column is the one clicked, the row the top of the selection. The text is fetched in the
    // displayed form, the same form PassesFilters matches against. An empty text is no filter and
    // so clears the column's condition.
    DocEditGetText(GridMenuColumn, top, condition, false);
    if (!AcceptGridCondition(condition))
        return;
    grdDocHeader->SetCondition(GridMenuColumn, condition);
    RebuildGridFilters();
    SelectGridRowsOfSelection();
    RefreshStatusbar();
}
