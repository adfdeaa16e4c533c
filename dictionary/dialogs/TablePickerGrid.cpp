/*
 * Writes picker cells into a QTableWidget, making a cell's item when it is first written to and
 * reusing it afterwards. A fill stands between BeginUpdate and EndUpdate, which hold back the
 * table's signals and repainting. Text, colours and font come in separate calls that need no fixed
 * order, since each fetches the item itself.
 */
#include "dictionary/dialogs/TablePickerGrid.h"

#include <QTableWidget>

namespace {

QTableWidgetItem* CellItem(QTableWidget* Table, int Col, int Row)
{
    QTableWidgetItem* item = Table->item(Row, Col);
    // A cell not yet written to has no item; setItem hands the new one to the table, which owns
    // and deletes it.
    if (!item) {
        item = new QTableWidgetItem();
        item->setTextAlignment(Qt::AlignCenter);
        Table->setItem(Row, Col, item);
    }
    return item;
}

}  // namespace

TTablePickerGrid::TTablePickerGrid(QTableWidget* Table, TCanSelect CanSelect)
    : m_table(Table), m_canSelect(std::move(CanSelect))
{
}

// The form reacts to the selection it makes after a fill, not to the
// changes while the list is written.
void TTablePickerGrid::BeginUpdate()
{
    // Just one earlier state is kept, so the pairs must not nest: a second call would store true
    // and EndUpdate would leave the signals blocked.
    m_signalsWereBlocked = m_table->blockSignals(true);
    m_table->setUpdatesEnabled(false);
}

void TTablePickerGrid::EndUpdate()
{
    m_table->setUpdatesEnabled(true);
    m_table->blockSignals(m_signalsWereBlocked);
}

int TTablePickerGrid::ColCount() const
{
    return m_table->columnCount();
}

int TTablePickerGrid::RowCount() const
{
    return m_table->rowCount();
}

void TTablePickerGrid::SetRowCount(int Count)
{
    m_table->setRowCount(Count);
}

void TTablePickerGrid::SetCell(int Col, int Row, const QString& Text)
{
    QTableWidgetItem* item = CellItem(m_table, Col, Row);
    item->setText(Text);
    // Rewriting a cell decides anew whether it can be selected; its colours and font stay.
    item->setFlags(m_canSelect(Text) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags);
}

void TTablePickerGrid::SetCellColors(int Col, int Row, TColor Background, TColor TextColor)
{
    QTableWidgetItem* item = CellItem(m_table, Col, Row);
    item->setBackground(TColorToQColor(SystemColorToRgb(Background)));
    item->setForeground(TColorToQColor(SystemColorToRgb(TextColor)));
}

void TTablePickerGrid::SetCellFont(int Col, int Row, const TGridFont& Font)
{
    QTableWidgetItem* item = CellItem(m_table, Col, Row);
    // No font of its own: the cell draws in the table's.
    if (Font.Name.isEmpty())
        item->setData(Qt::FontRole, QVariant());
    else
        item->setFont(QFont(Font.Name, Font.Size));
}

int TTablePickerGrid::ColWidth(int Col) const
{
    return m_table->columnWidth(Col);
}

void TTablePickerGrid::SetColWidth(int Col, int Width)
{
    m_table->setColumnWidth(Col, Width);
}

void TTablePickerGrid::SetGridLines(bool Shown)
{
    m_table->setShowGrid(Shown);
}
