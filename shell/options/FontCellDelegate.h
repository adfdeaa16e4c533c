#pragma once
// Paints a cell of the options dialog's font grid: the face name written
// in its own font, from the mini-HTML the cell holds under a data role
// (FontHtmlTag through MiniHtmlToRichText). A selected cell keeps its
// colours legible under a light tint of the selection colour.
#include <QStyledItemDelegate>

class QTextDocument;

class TFontCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TFontCellDelegate(int htmlRole, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    // The cell's HTML laid out in the view's font, on one line.
    void LayOut(QTextDocument& layout, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    int m_htmlRole;
};
