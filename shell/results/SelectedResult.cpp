// The selected row of the result list, read from its columns.
#include <QTableWidget>

#include "shell/Main.h"
#include "shell/results/ResultColumns.h"
#include "shell/results/SelectedResult.h"

namespace {

// A cell that was never given an item reads as an empty string, since item() returns null for it.
QString CellText(const QTableWidget* table, int row, int column)
{
    const QTableWidgetItem* item = table->item(row, column);
    return item ? item->text() : QString();
}

}  // namespace

// Returns false and leaves result untouched when no row is current or the row has no ID item;
// other missing cells only give empty strings.
bool TMainForm::GetSelectedResult(TSelectedResult& result) const
{
    const int row = sgChinWords->currentRow();
    const QTableWidgetItem* id = row >= 0 ? sgChinWords->item(row, col_ID) : nullptr;
    if (!id)
        return false;
    // An ID that does not parse as a number becomes 0.
    result.Entry = id->data(Qt::DisplayRole).toInt();
    result.Chars = CellText(sgChinWords, row, col_Chars);
    result.Reading = CellText(sgChinWords, row, col_Rom);
    result.Rendered = CellText(sgChinWords, row, col_Main);
    return true;
}

void TMainForm::SetSelectedRendered(const QString& rendered)
{
    const int row = sgChinWords->currentRow();
    if (row < 0)
        return;
    // An existing item is changed in place, keeping its other data; a new one passes to the table,
    // which owns and deletes it.
    if (QTableWidgetItem* item = sgChinWords->item(row, col_Main))
        item->setText(rendered);
    else
        sgChinWords->setItem(row, col_Main, new QTableWidgetItem(rendered));
}
