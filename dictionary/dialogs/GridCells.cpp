/*
 * Builds and changes table cells that hold two values: the text on show and, under CellValueRole,
 * the accepted text or number behind it. A refused edit is undone by copying the kept value over
 * the shown one, so an accepted edit has to be stored through SetCellText, or a later
 * RestoreCellText brings back the older text. Functions that alter cells already in a grid block
 * its signals, so itemChanged handlers are not entered again. The delegate covers the typing: it
 * limits the length in chosen columns and makes Tab commit, close and step along the row.
 */
#include "dictionary/dialogs/GridCells.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTableWidget>

QTableWidgetItem* MakeTextCell(const QString& Text, bool Editable)
{
    auto* item = new QTableWidgetItem(Text);
    item->setData(CellValueRole, Text);
    Qt::ItemFlags flags = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (Editable)
        flags |= Qt::ItemIsEditable;
    item->setFlags(flags);
    return item;
}

// The number is kept apart from its text, so a cell shown as "1,234" still gives 1234 through
// CellNumber.
QTableWidgetItem* MakeNumberCell(qint64 Value, const QString& Text)
{
    auto* item = new QTableWidgetItem(Text);
    item->setData(CellValueRole, Value);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return item;
}

qint64 CellNumber(const QTableWidget* Grid, int Row, int Column)
{
    const QTableWidgetItem* item = Grid->item(Row, Column);
    return item ? item->data(CellValueRole).toLongLong() : 0;
}

void SetCellText(QTableWidget* Grid, int Row, int Column, const QString& Text)
{
    QTableWidgetItem* item = Grid->item(Row, Column);
    if (!item)
        return;
    // Both calls below would raise itemChanged, and a handler that answers an edit by calling this
    // would run again.
    const QSignalBlocker blocker(Grid);
    item->setText(Text);
    item->setData(CellValueRole, Text);
}

void RestoreCellText(QTableWidget* Grid, int Row, int Column)
{
    QTableWidgetItem* item = Grid->item(Row, Column);
    if (!item)
        return;
    const QSignalBlocker blocker(Grid);
    // Meant for text cells: on a number cell this would show the bare number instead of its
    // formatted text.
    item->setText(item->data(CellValueRole).toString());
}

// Compares the text on show, not the kept one, so an edit still to be accepted counts too. The
// match is exact, case included, and missing cells are skipped.
bool OtherRowHasText(const QTableWidget* Grid, int Row, int Column, const QString& Text)
{
    for (int r = 0; r < Grid->rowCount(); ++r) {
        const QTableWidgetItem* item = Grid->item(r, Column);
        if (r != Row && item && item->text() == Text)
            return true;
    }
    return false;
}

void MoveTableRow(QTableWidget* Grid, int From, int To)
{
    const int rows = Grid->rowCount();
    if (From < 0 || From >= rows || To < 0 || To >= rows || From == To)
        return;
    const QSignalBlocker blocker(Grid);
    QList<QTableWidgetItem*> cells;
    // takeItem hands the cells over to this function; left in the grid, they would be deleted with
    // the row.
    for (int c = 0; c < Grid->columnCount(); ++c)
        cells.append(Grid->takeItem(From, c));
    Grid->removeRow(From);
    // To is the position in the finished table. Moving row 0 of A B C D to 2 leaves B C D, and
    // inserting at 2 gives B C A D.
    Grid->insertRow(To);
    for (int c = 0; c < cells.size(); ++c)
        Grid->setItem(To, c, cells[c]);
}

void SelectGridRow(QTableWidget* Grid, int Row)
{
    if (Grid->rowCount() == 0)
        return;
    Row = qBound(0, Row, Grid->rowCount() - 1);
    // The first visible column, so the selection never lands on a hidden one.
    int column = 0;
    while (column < Grid->columnCount() - 1 && Grid->isColumnHidden(column))
        ++column;
    Grid->setCurrentCell(Row, column);
}

TGridEditDelegate::TGridEditDelegate(QSet<int> LimitedColumns, int MaxLength, QObject* parent)
    : QStyledItemDelegate(parent), m_limitedColumns(std::move(LimitedColumns)), m_maxLength(MaxLength)
{
}

QWidget* TGridEditDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const
{
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    // The limit applies to line editors only and to typing only; text set by code may be longer.
    if (auto* line = qobject_cast<QLineEdit*>(editor); line && m_limitedColumns.contains(index.column()))
        line->setMaxLength(m_maxLength);
    return editor;
}

namespace {

// The view whose cell editor is editor (the editor sits on its viewport).
QAbstractItemView* ViewOfEditor(QWidget* editor)
{
    QWidget* viewport = editor->parentWidget();
    return viewport ? qobject_cast<QAbstractItemView*>(viewport->parentWidget()) : nullptr;
}

// The cell beside current in its row, step columns on, that shows and
// takes an edit; invalid when there is none.
QModelIndex EditableNeighbour(const QAbstractItemView& view, const QModelIndex& current, int step)
{
    const auto* table = qobject_cast<const QTableView*>(&view);
    if (!table || !current.isValid())
        return {};
    // Runs along the row without wrapping: from column 2 with step -1 it tries 1, then 0, then
    // gives up.
    for (int column = current.column() + step; column >= 0 && column < current.model()->columnCount();
         column += step) {
        const QModelIndex cell = current.siblingAtColumn(column);
        if (!table->isColumnHidden(column) && (cell.flags() & Qt::ItemIsEditable))
            return cell;
    }
    return {};
}

}  // namespace

// Tab ends the edit and moves to the editable cell beside it in the row
// (Shift+Tab the one before), where typing edits that cell; it opens no
// editor there, and at the row's last editable cell the cell keeps the
// focus.
bool TGridEditDelegate::eventFilter(QObject* editor, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        auto* widget = qobject_cast<QWidget*>(editor);
        if ((key == Qt::Key_Tab || key == Qt::Key_Backtab) && widget) {
            QAbstractItemView* view = ViewOfEditor(widget);
            // Taken before the commit, whose handlers may move the current cell; the step starts
            // from the cell that was edited.
            const QModelIndex current = view ? view->currentIndex() : QModelIndex();
            // The commit has to come before the close, or the typed text would be lost.
            Q_EMIT commitData(widget);
            // NoHint keeps the view from opening an editor in the next cell, as the default
            // handling of Tab does.
            Q_EMIT closeEditor(widget, QAbstractItemDelegate::NoHint);
            const QModelIndex next = view ? EditableNeighbour(*view, current, key == Qt::Key_Tab ? 1 : -1) : QModelIndex();
            if (next.isValid())
                view->setCurrentIndex(next);
            // The key is used up here, so the base class does not act on the same Tab again.
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}
