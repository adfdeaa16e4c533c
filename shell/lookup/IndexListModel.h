#pragma once
// The model of one index list of the main window. Each row is one distinct
// key of a dictionary order and holds only the sort position of the first
// entry (or definition) under that key; the text a row shows, and for the
// romanization list its search key, are computed from the dictionary
// whenever they are asked for, so a list of a hundred thousand keys costs
// one integer a row.
//
// What a row reads is fixed when the list is built (TIndexListSource): the
// order it was built from, its scheme or language. A list thus keeps
// answering for the order it lists until it is built again.
#include <QAbstractListModel>
#include <QList>
#include <functional>

struct TIndexListSource {
    // The order's item at a sort position: an entry, or a definition.
    std::function<int(int position)> ItemAt;
    // The text a row shows, from its first item.
    std::function<QString(int item)> TextOf;
    // The row's search key (the romanization list only).
    std::function<QString(int item)> SearchKeyOf;
    // The number of positions of the order.
    int Total = 0;
    // A row's height in pixels.
    int RowHeight = 24;
};

class TIndexListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit TIndexListModel(QObject* parent = nullptr);

    // Replaces the rows by those starting at the positions given (ascending).
    void SetRows(QList<qint32> starts, TIndexListSource source);
    void ClearRows();

    // The start position of a row (the hidden start-ID column); 0 when out
    // of range.
    int StartID(int row) const;
    // The last position of a row: the position before the next row's
    // start, the order's last for the last row.
    int EndID(int row) const;
    // The row's first item (entry or definition); 0 when out of range.
    int ItemOf(int row) const;
    // The item at a sort position of the order the list was built from.
    int ItemAtPosition(int position) const;
    QString RowText(int row) const;
    QString RowSearchKey(int row) const;
    // Rows showing "", "?" or "-" cannot be selected.
    bool IsSelectableRow(int row) const;
    int Total() const { return m_source.Total; }
    int Count() const { return int(m_starts.size()); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QList<qint32> m_starts;
    TIndexListSource m_source;
};
