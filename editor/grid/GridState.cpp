/*
 * Tells what a grid column shows by matching its index against the state's column fields, fixed
 * kinds first, then definition slots.
 */
#include "editor/grid/GridState.h"

#include <utility>

TGridColumnKind TDocGridState::GridColumnKind(int Column, int* Slot) const
{
    // Absent columns are stored as -1, so a negative index must stop here or it would match one of
    // them.
    if (!IsGridColumn(Column))
        return gckNone;
    const std::pair<int, TGridColumnKind> fixed[] = {
        {GridColNumber, gckNumber}, {GridColLeading, gckLeading}, {GridColMain, gckMain},
        {GridColTrailing, gckTrailing}, {GridColExtra, gckExtra},   {GridColSub, gckSub},
        {GridColRom1, gckRom1},     {GridColRom2, gckRom2},
    };
    for (const auto& [column, kind] : fixed)
        if (column == Column)
            return kind;
    for (int slot = 1; slot <= DefSlotCount; ++slot) {
        if (GridColDef[slot] == Column) {
            if (Slot)
                *Slot = slot;
            return gckDefinition;
        }
    }
    return gckNone;
}
