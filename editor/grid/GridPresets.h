#pragma once
// The word grid's two presets, which turn it into a study list: what each
// sets (conditions, distinct rows, sort style and sort), for the window to
// apply in one go after clearing every sort and filter.
#include <QList>

#include "editor/grid/GridFilters.h"
#include "editor/grid/GridState.h"

struct TGridPreset {
    // Nothing is set in a document of fewer words.
    int LeastWords = 0;
    // Conditions on columns that the document has.
    QList<TGridFilter> Filters;
    bool DistinctRows = true;
    quint8 SortStyle = gssNormal;
    int SortColumn = -1;
    bool Ascending = true;
    // The grid shows its first row afterwards.
    bool ScrollToTop = false;
};

// "List Words Without Definitions": one row per word form that has a
// primary reading but no definition in slot 1, the longest first.
TGridPreset GridPresetWithoutDefinitions(const TDocGridState& State);
// "List Words By Frequency": one row per word form with a primary
// reading, the most frequent first.
TGridPreset GridPresetByFrequency(const TDocGridState& State);
