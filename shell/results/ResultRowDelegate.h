#pragma once
// Paints col_Main of the result list: the row's mini-HTML turned into Qt
// rich text by MiniHtmlToRichText and laid out once per distinct HTML (the
// layouts are cached by their HTML, so a re-rendered row is laid out
// again and an unchanged one never). The view asks only for the rows it
// shows. The same layout answers which definition link lies under a point.
#include <QCache>
#include <QStyledItemDelegate>
#include <QTextDocument>

class TResultRowDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit TResultRowDelegate(QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Shows the row hint with its carriage returns as line breaks.
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

    // The href of the link at pos (viewport coordinates) in a cell drawn
    // at cell; empty when no link is there.
    QString LinkAt(const QString& html, const QRect& cell, const QPoint& pos) const;
    // The layout of the HTML (made on first use).
    QTextDocument* Layout(const QString& html) const;
    int CachedLayouts() const { return m_layouts.size(); }

private:
    // Where the layout's top-left corner goes in the cell.
    QPointF Origin(const QTextDocument& layout, const QRect& cell) const;

    mutable QCache<QString, QTextDocument> m_layouts;
};
