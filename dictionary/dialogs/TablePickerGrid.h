#pragma once
// The character picker's lists on a QTableWidget: the fillers' cells as
// table items. Which cells can be selected is decided by their text as
// they are written; the others are disabled, so neither a click nor the
// keyboard moves onto them.
#include <functional>

#include "dictionary/chardata/PickerGrid.h"

class QTableWidget;

class TTablePickerGrid : public TPickerGrid {
public:
    using TCanSelect = std::function<bool(const QString& Text)>;
    TTablePickerGrid(QTableWidget* Table, TCanSelect CanSelect);

    void BeginUpdate() override;
    void EndUpdate() override;
    int ColCount() const override;
    int RowCount() const override;
    void SetRowCount(int Count) override;
    void SetCell(int Col, int Row, const QString& Text) override;
    void SetCellColors(int Col, int Row, TColor Background, TColor TextColor) override;
    void SetCellFont(int Col, int Row, const TGridFont& Font) override;
    int ColWidth(int Col) const override;
    void SetColWidth(int Col, int Width) override;
    void SetGridLines(bool Shown) override;

    QTableWidget* Table() const { return m_table; }

private:
    QTableWidget* m_table;
    TCanSelect m_canSelect;
    bool m_signalsWereBlocked = false;
};
