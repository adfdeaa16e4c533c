#pragma once
// Small helpers over QTableWidget for the dictionary dialogs' grids: cells
// that remember their last accepted text (to take back a refused edit) or
// their number, moving a row with its cells, and an editor delegate that
// limits the length of chosen columns and ends the edit on Tab.
#include <QSet>
#include <QString>
#include <QStyledItemDelegate>

class QTableWidget;
class QTableWidgetItem;

// The role under which a cell keeps its accepted text or its number.
constexpr int CellValueRole = Qt::UserRole + 1;

// A text cell; Editable lets the user change it.
QTableWidgetItem* MakeTextCell(const QString& Text, bool Editable);
// A read-only number cell shown as Text (right-aligned); Value is kept.
QTableWidgetItem* MakeNumberCell(qint64 Value, const QString& Text);

// The kept number of a cell (0 for a missing cell).
qint64 CellNumber(const QTableWidget* Grid, int Row, int Column);
// Sets a cell's text and kept text without raising itemChanged.
void SetCellText(QTableWidget* Grid, int Row, int Column, const QString& Text);
// Takes back a cell's text to its kept text without raising itemChanged.
void RestoreCellText(QTableWidget* Grid, int Row, int Column);
// Whether a row other than Row has exactly Text in Column.
bool OtherRowHasText(const QTableWidget* Grid, int Row, int Column, const QString& Text);

// Moves row From, with all its cells, to position To.
void MoveTableRow(QTableWidget* Grid, int From, int To);
// Selects Row (clamped to the last row; nothing when the grid is empty).
void SelectGridRow(QTableWidget* Grid, int Row);

class TGridEditDelegate : public QStyledItemDelegate {
public:
    // Editors of LimitedColumns take at most MaxLength characters.
    TGridEditDelegate(QSet<int> LimitedColumns, int MaxLength, QObject* parent);
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    QSet<int> m_limitedColumns;
    int m_maxLength;
};
