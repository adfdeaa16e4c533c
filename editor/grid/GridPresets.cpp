/*
 * Fills in the two presets from the column numbers in the grid's state and changes nothing itself;
 * ApplyGridPreset carries them out.
 */
#include "editor/grid/GridPresets.h"

#include <initializer_list>

namespace {

// A negative number marks a column the document lacks. Its condition is dropped, so the preset
// still works with those that remain.
QList<TGridFilter> ConditionsWhereColumns(std::initializer_list<TGridFilter> Filters)
{
    QList<TGridFilter> present;
    for (const TGridFilter& filter : Filters)
        if (filter.Column >= 0)
            present.append(filter);
    return present;
}

}  // namespace

TGridPreset GridPresetWithoutDefinitions(const TDocGridState& State)
{
    TGridPreset preset;
    // A row has to pass both conditions.
    preset.Filters = ConditionsWhereColumns({{State.GridColRom1, QStringLiteral("?*")},
                                             {State.GridColDef[1], QStringLiteral("!?*")}});
    preset.SortStyle = gssTextLength;
    preset.SortColumn = State.GridColMain;
    preset.Ascending = false;
    return preset;
}

TGridPreset GridPresetByFrequency(const TDocGridState& State)
{
    TGridPreset preset;
    preset.LeastWords = 2;
    preset.Filters = ConditionsWhereColumns({{State.GridColRom1, QStringLiteral("?*")}});
    preset.SortStyle = gssFrequency;
    preset.SortColumn = State.GridColExtra;
    preset.Ascending = false;
    preset.ScrollToTop = true;
    return preset;
}
