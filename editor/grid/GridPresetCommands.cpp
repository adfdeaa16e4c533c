// The word grid's presets from its header menu, "Show Word Locks", and the
// preset that New from the clipboard and Paste Special's filter run.
#include <QAction>
#include <QTableView>

#include "document/BWDocuments.h"
#include "editor/DocViewForm.h"
#include "editor/grid/DocGridHeader.h"
#include "editor/grid/GridPresets.h"

void TfrmDocViewer::ApplyGridPreset(const TGridPreset& Preset)
{
    // Clearing comes before the word count check, so a document too short for the preset still
    // loses its sorts and filters.
    ClearGridSortsAndFilters();
    if (GetCurrentDocument()->Words.Count() < Preset.LeastWords)
        return;
    for (const TGridFilter& filter : Preset.Filters)
        grdDocHeader->SetCondition(filter.Column, filter.Condition);
    SetGridDistinctRows(Preset.DistinctRows);
    // RefreshDocGrid applies conditions again only if a filter was already active, so the mask has
    // to be set before it runs.
    RebuildGridFilters();
    SetGridSortStyle(Preset.SortStyle);
    RefreshDocGrid(false);
    // The counts must be in place before the sort that orders by them; the call returns at once
    // when they are still current.
    if (Preset.SortStyle == gssFrequency)
        CountGridFrequencies();
    SortGridByColumn(Preset.SortColumn, Preset.Ascending);
    GetCurrentDocument()->AnnounceChange();
    SelectFirstGridRow(Preset.ScrollToTop);
}

void TfrmDocViewer::mmiPresetListWordsByFreqClick()
{
    ApplyGridPreset(GridPresetByFrequency(*this));
}

void TfrmDocViewer::mmiPresetDistinctNoDefsClick()
{
    ApplyGridPreset(GridPresetWithoutDefinitions(*this));
}

void TfrmDocViewer::ApplyGridPresetNoDefinitions()
{
    mmiPresetDistinctNoDefsClick();
}

void TfrmDocViewer::btnShowWordLocksClick()
{
    // Set before the announcement, so that whatever reacts to it reads the new value.
    GridShowLocks = actShowWordLocks->isChecked();
    ClearGridSortsAndFilters();
    GetCurrentDocument()->AnnounceChange();
}
