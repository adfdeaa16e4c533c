#pragma once
// Between the grid's rows and its view: the row order (a permutation of
// the model's rows, kept as the grid's own so that a sort is stable and
// rows that compare equal stay in document order) and the filter (a mask
// over the model's rows). The rows in the new order, filter or not, are
// the grid's "real" rows; those the filter lets through, in that order,
// are the displayed rows the view shows.
#include <QAbstractProxyModel>
#include <QList>

class TDocGridModel;

class TDocGridProxy : public QAbstractProxyModel {
    Q_OBJECT
public:
    explicit TDocGridProxy(TDocGridModel& Rows, QObject* Parent = nullptr);

    // The real rows' model rows, a permutation of them all.
    void SetOrder(const QList<int>& Order);
    const QList<int>& Order() const { return m_order; }
    // Shown[r] says whether model row r passes the filter; an empty mask
    // switches the filter off.
    void SetMask(const QList<bool>& Shown);
    bool FilterActive() const { return m_filterActive; }

    int RealRowCount() const { return int(m_order.size()); }
    int DisplayedRowCount() const { return int(m_displayed.size()); }
    // -1 for a row outside the grid; DisplayedRowOfReal also for a row the
    // filter hides.
    int RealRowOfDisplayed(int Row) const { return Row >= 0 && Row < m_displayed.size() ? m_displayed[Row] : -1; }
    int DisplayedRowOfReal(int RealRow) const;
    int ModelRowOfReal(int RealRow) const { return RealRow >= 0 && RealRow < m_order.size() ? m_order[RealRow] : -1; }
    int DisplayedRowOfModel(int ModelRow) const;
    bool IsRealRowShown(int RealRow) const { return DisplayedRowOfReal(RealRow) >= 0; }

    QModelIndex index(int Row, int Column, const QModelIndex& Parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex& Child) const override;
    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex& ProxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex& SourceIndex) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;

private:
    // The order back to the model's own after the model's rows changed.
    void ResetToModel();
    void Rebuild();

    TDocGridModel& m_rows;
    QList<int> m_order;
    QList<int> m_realOfModel;
    QList<bool> m_mask;
    bool m_filterActive = false;
    QList<int> m_displayed;
    QList<int> m_displayedOfReal;
};
