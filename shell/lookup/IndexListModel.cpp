/*
 * Turns a list of ascending start positions into list rows and answers a question about a row by
 * going from row to start position, to item, to text through the callbacks of its source. SetRows
 * and ClearRows swap that data inside a model reset, so attached views let go of their old
 * indexes. Positions count from 1, so 0 can stand for nothing there and is passed on as 0 or an
 * empty string.
 */
#include "shell/lookup/IndexListModel.h"

#include <QSize>

TIndexListModel::TIndexListModel(QObject* parent) : QAbstractListModel(parent) {}

void TIndexListModel::SetRows(QList<qint32> starts, TIndexListSource source)
{
    beginResetModel();
    m_starts = std::move(starts);
    m_source = std::move(source);
    endResetModel();
}

void TIndexListModel::ClearRows()
{
    beginResetModel();
    m_starts.clear();
    // The callbacks and the row height stay, but with no starts left no row reaches them.
    m_source.Total = 0;
    endResetModel();
}

int TIndexListModel::StartID(int row) const
{
    return row >= 0 && row < m_starts.size() ? m_starts[row] : 0;
}

int TIndexListModel::EndID(int row) const
{
    if (row < 0 || row >= m_starts.size())
        return 0;
    // With starts 1, 4 and 9 and a Total of 12, the rows end at 3, 8 and 12.
    return row + 1 < m_starts.size() ? m_starts[row + 1] - 1 : m_source.Total;
}

int TIndexListModel::ItemOf(int row) const
{
    return ItemAtPosition(StartID(row));
}

int TIndexListModel::ItemAtPosition(int position) const
{
    return position > 0 && m_source.ItemAt ? m_source.ItemAt(position) : 0;
}

QString TIndexListModel::RowText(int row) const
{
    const int item = ItemOf(row);
    return item > 0 && m_source.TextOf ? m_source.TextOf(item) : QString();
}

QString TIndexListModel::RowSearchKey(int row) const
{
    const int item = ItemOf(row);
    return item > 0 && m_source.SearchKeyOf ? m_source.SearchKeyOf(item) : QString();
}

bool TIndexListModel::IsSelectableRow(int row) const
{
    const QString text = RowText(row);
    return !(text.isEmpty() || text == u"?" || text == u"-");
}

int TIndexListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_starts.size());
}

QVariant TIndexListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= m_starts.size())
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return RowText(index.row());
    case Qt::SizeHintRole:
        return QSize(1, m_source.RowHeight);
    default:
        return {};
    }
}

Qt::ItemFlags TIndexListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return IsSelectableRow(index.row()) ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemIsEnabled;
}
