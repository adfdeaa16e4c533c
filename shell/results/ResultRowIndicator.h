#pragma once
// The result list's indicator column: a narrow vertical header without
// numbers whose section of the current row carries a pointer, so that the
// row the commands act on stays visible when the list loses the focus.
#include <QHeaderView>

class QTableView;

class TResultRowIndicator : public QHeaderView {
    Q_OBJECT
public:
    // Becomes the view's vertical header.
    explicit TResultRowIndicator(QTableView* view);

    static constexpr int IndicatorWidth = 12;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    QSize sectionSizeFromContents(int logicalIndex) const override;
};
