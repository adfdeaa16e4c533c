#pragma once
// The grid the character picker's list fillers write into: rows of text
// cells with their colours and fonts, column widths and grid lines. The
// picker adapts it to its table widgets; tests record what a filler wrote.
#include <QString>

#include "platform/values/Color.h"

// The desktop's window background and window text (system colours that
// SystemColorToRgb resolves); the lists use clSilver and clMaroon besides.
constexpr TColor clGridWindow = 0x80000005;
constexpr TColor clGridWindowText = 0x80000008;

// A cell's font; an empty Name stands for the grid's own font.
struct TGridFont {
    QString Name;
    int Size = 0;   // points
    bool operator==(const TGridFont&) const = default;
};

class TPickerGrid {
public:
    virtual ~TPickerGrid() = default;
    // The grid is not repainted between BeginUpdate and EndUpdate.
    virtual void BeginUpdate() = 0;
    virtual void EndUpdate() = 0;
    virtual int ColCount() const = 0;
    virtual int RowCount() const = 0;
    virtual void SetRowCount(int Count) = 0;
    virtual void SetCell(int Col, int Row, const QString& Text) = 0;
    virtual void SetCellColors(int Col, int Row, TColor Background, TColor TextColor) = 0;
    virtual void SetCellFont(int Col, int Row, const TGridFont& Font) = 0;
    virtual int ColWidth(int Col) const = 0;
    virtual void SetColWidth(int Col, int Width) = 0;
    virtual void SetGridLines(bool Shown) = 0;
};
