#include "shell/results/ResultRowIndicator.h"

#include <QPainter>
#include <QStyleOptionHeader>
#include <QTableView>

TResultRowIndicator::TResultRowIndicator(QTableView* view) : QHeaderView(Qt::Vertical, view)
{
    // As wide as the pointer, also while the list is empty.
    setMinimumWidth(IndicatorWidth);
    setMaximumWidth(IndicatorWidth);
    setHighlightSections(false);
    view->setVerticalHeader(this);
    setVisible(true);
}

QSize TResultRowIndicator::sectionSizeFromContents(int) const
{
    return {IndicatorWidth, defaultSectionSize()};
}

void TResultRowIndicator::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    QStyleOptionHeader option;
    initStyleOption(&option);
    option.rect = rect;
    option.section = logicalIndex;
    option.text.clear();   // no row numbers
    // The style puts back the clip it found, which without one is an
    // empty clip that would hide the pointer.
    painter->save();
    style()->drawControl(QStyle::CE_Header, &option, painter, this);
    painter->restore();
    if (!selectionModel() || selectionModel()->currentIndex().row() != logicalIndex)
        return;
    // A small solid triangle pointing at the row, centred in the section.
    const QPointF centre = QRectF(rect).center();
    const qreal height = 7;
    const qreal depth = 5;
    const qreal left = centre.x() - depth / 2;
    const QPolygonF pointer({QPointF(left, centre.y() - height / 2), QPointF(left, centre.y() + height / 2),
                             QPointF(left + depth, centre.y())});
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette().color(QPalette::WindowText));
    painter->drawPolygon(pointer);
    painter->restore();
}
