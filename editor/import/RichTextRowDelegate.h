#pragma once
// Tree rows whose text is Qt rich text (the mini-HTML of the import
// dialog's contents: Chinese titles in their face, grey romanizations and
// file names): the style draws the row, its check box and selection, the
// text is laid out as a document in the row's text rectangle.
#include <QStyledItemDelegate>

class TRichTextRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
