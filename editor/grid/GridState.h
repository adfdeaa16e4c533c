#pragma once
// The word grid's state as the editor window keeps it: where each kind of
// column stands, the sort style, distinct rows, the lock column, automatic
// column widths and the column of the last header menu. The window holds
// it as its own fields (TfrmDocViewer derives from it), so that the grid's
// pure logic (editor/grid/) reads the same fields without a window.
#include <QtGlobal>
#include <array>

#include "document/words/WordDefinitions.h"

// Sort styles: how the columns other than the number column compare.
enum : quint8 { gssNormal = 0, gssTextLength = 1, gssFrequency = 2 };

// What a grid column shows.
enum TGridColumnKind {
    gckNone,
    gckNumber,
    gckLeading,
    gckMain,
    gckTrailing,
    gckSub,
    gckRom1,
    gckRom2,
    gckDefinition,
    gckExtra,
};

struct TDocGridState {
    // Always 0, 1, 2 and 3.
    int GridColNumber = 0;
    int GridColLeading = 1;
    int GridColMain = 2;
    int GridColTrailing = 3;
    // -1 while the document has no second script, or no such scheme.
    int GridColSub = -1;
    int GridColRom1 = -1;
    int GridColRom2 = -1;
    // The column of definition-language slot 1..10 (element 0 unused); -1
    // for a slot without a language.
    std::array<int, DefSlotCount + 1> GridColDef = MakeUnusedSlots();
    // The extra column, after all others: frequency, text length or lock.
    int GridColExtra = 4;
    // False until AssignGridColumns first ran.
    bool GridColumnsAssigned = false;
    quint8 GridSortStyle = gssNormal;
    bool GridDistinctRows = false;
    bool GridShowLocks = false;
    bool GridAutoArrange = true;
    // The column of the last header drop-down or right click; -1 none.
    int GridMenuColumn = -1;
    // The column the rows are sorted by (-1: none) and its direction.
    int GridSortColumn = -1;
    bool GridSortAscending = true;

    int GridColumnCount() const { return GridColExtra + 1; }
    bool IsGridColumn(int Column) const { return Column >= 0 && Column < GridColumnCount(); }
    // The extra column is the lock column: locks shown in the normal style.
    bool GridLockColumn() const { return GridShowLocks && GridSortStyle == gssNormal; }
    // The extra column is shown: in the frequency style or with locks.
    bool GridExtraShown() const { return GridSortStyle == gssFrequency || GridShowLocks; }

    // The kind of the column, and for a definition column its slot.
    TGridColumnKind GridColumnKind(int Column, int* Slot = nullptr) const;

private:
    static constexpr std::array<int, DefSlotCount + 1> MakeUnusedSlots()
    {
        std::array<int, DefSlotCount + 1> slots{};
        for (int& column : slots)
            column = -1;
        return slots;
    }
};
