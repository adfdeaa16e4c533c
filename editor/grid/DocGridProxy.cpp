/*
 * Puts a sort order and a filter between the model and the view without moving any data. SetOrder
 * and SetMask store their lists, and Rebuild derives from them the tables that the row conversions
 * read. A displayed row leads to a real row and that to a model row; mapToSource and mapFromSource
 * walk this chain in its two directions. Both lists are sized to the model's rows, so a reset of
 * the model discards them.
 */
#include "editor/grid/DocGridProxy.h"

#include <numeric>

#include "editor/grid/DocGridModel.h"

TDocGridProxy::TDocGridProxy(TDocGridModel& Rows, QObject* Parent) : QAbstractProxyModel(Parent), m_rows(Rows)
{
    QAbstractProxyModel::setSourceModel(&Rows);
    // The base class does not pass on the source's resets. The proxy's reset spans the model's,
    // and the tables are rebuilt before endResetModel so that views reading again find the new
    // rows.
    connect(&Rows, &QAbstractItemModel::modelAboutToBeReset, this, [this] { beginResetModel(); });
    connect(&Rows, &QAbstractItemModel::modelReset, this, [this] {
        ResetToModel();
        endResetModel();
    });
    // The cells' texts moved nowhere: every displayed cell is repainted.
    connect(&Rows, &QAbstractItemModel::dataChanged, this, [this] {
        // The source's range is ignored: rows that adjoin in the model can lie far apart once
        // sorted.
        if (!m_displayed.isEmpty() && columnCount() > 0)
            Q_EMIT dataChanged(index(0, 0), index(DisplayedRowCount() - 1, columnCount() - 1));
    });
    connect(&Rows, &QAbstractItemModel::headerDataChanged, this, &QAbstractItemModel::headerDataChanged);
    // The model may have been filled before the connections above existed.
    ResetToModel();
}

void TDocGridProxy::ResetToModel()
{
    m_order.resize(m_rows.rowCount());
    std::iota(m_order.begin(), m_order.end(), 0);
    m_mask.clear();
    m_filterActive = false;
    Rebuild();
}

void TDocGridProxy::SetOrder(const QList<int>& Order)
{
    // Only the length is checked. The entries must be a permutation of 0 to count - 1, as Rebuild
    // uses them as indexes. The mask stays valid because it goes by model row.
    if (Order.size() != m_rows.rowCount())
        return;
    beginResetModel();
    m_order = Order;
    Rebuild();
    endResetModel();
}

void TDocGridProxy::SetMask(const QList<bool>& Shown)
{
    beginResetModel();
    // A mask of the wrong length switches the filter off just as an empty one does. The isEmpty
    // test matters for a model without rows, where an empty mask would match in length.
    m_filterActive = Shown.size() == m_rows.rowCount() && !Shown.isEmpty();
    m_mask = m_filterActive ? Shown : QList<bool>();
    Rebuild();
    endResetModel();
}

void TDocGridProxy::Rebuild()
{
    // Order {2, 0, 1} with mask {true, false, true} gives m_realOfModel {1, 2, 0}, m_displayed {0,
    // 1} and m_displayedOfReal {0, 1, -1}: model row 1 is hidden but keeps its real row 2.
    const int count = int(m_order.size());
    m_realOfModel.resize(count);
    m_displayedOfReal.fill(-1, count);
    m_displayed.clear();
    m_displayed.reserve(count);
    for (int real = 0; real < count; ++real) {
        const int model = m_order[real];
        m_realOfModel[model] = real;
        if (m_filterActive && !m_mask[model])
            continue;
        m_displayedOfReal[real] = int(m_displayed.size());
        m_displayed.append(real);
    }
}

int TDocGridProxy::DisplayedRowOfReal(int RealRow) const
{
    return RealRow >= 0 && RealRow < m_displayedOfReal.size() ? m_displayedOfReal[RealRow] : -1;
}

int TDocGridProxy::DisplayedRowOfModel(int ModelRow) const
{
    return ModelRow >= 0 && ModelRow < m_realOfModel.size() ? DisplayedRowOfReal(m_realOfModel[ModelRow]) : -1;
}

QModelIndex TDocGridProxy::index(int Row, int Column, const QModelIndex& Parent) const
{
    if (Parent.isValid() || Row < 0 || Row >= DisplayedRowCount() || Column < 0 || Column >= columnCount())
        return QModelIndex();
    return createIndex(Row, Column);
}

QModelIndex TDocGridProxy::parent(const QModelIndex&) const
{
    return QModelIndex();
}

int TDocGridProxy::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : DisplayedRowCount();
}

int TDocGridProxy::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : m_rows.columnCount();
}

QModelIndex TDocGridProxy::mapToSource(const QModelIndex& ProxyIndex) const
{
    if (!ProxyIndex.isValid())
        return QModelIndex();
    // A row without a counterpart travels through both steps as -1, for which the model's index()
    // returns an invalid index.
    return m_rows.index(ModelRowOfReal(RealRowOfDisplayed(ProxyIndex.row())), ProxyIndex.column());
}

QModelIndex TDocGridProxy::mapFromSource(const QModelIndex& SourceIndex) const
{
    if (!SourceIndex.isValid())
        return QModelIndex();
    // A row the filter hides comes back as -1, so index() makes the result invalid.
    return index(DisplayedRowOfModel(SourceIndex.row()), SourceIndex.column());
}

QVariant TDocGridProxy::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    // The columns stay where the model has them; a row's header is its
    // model row's, wherever it stands now.
    if (Orientation == Qt::Horizontal)
        return m_rows.headerData(Section, Orientation, Role);
    return m_rows.headerData(ModelRowOfReal(RealRowOfDisplayed(Section)), Orientation, Role);
}
