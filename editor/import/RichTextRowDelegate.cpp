#include "editor/import/RichTextRowDelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QPainter>
#include <QTextDocument>

namespace {

void LayOut(QTextDocument& Document, const QStyleOptionViewItem& Option)
{
    Document.setDefaultFont(Option.font);
    Document.setDocumentMargin(1);
    Document.setHtml(Option.text);
}

} // namespace

void TRichTextRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QTextDocument document;
    LayOut(document, opt);
    // The style draws everything but the text.
    opt.text.clear();
    QStyle* style = opt.widget ? opt.widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
    // The text takes the row's colours: greyed while the tree is disabled
    // (during an import), light on a selected row.
    QAbstractTextDocumentLayout::PaintContext context;
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    context.palette.setColor(QPalette::Text, opt.palette.color(group, opt.state & QStyle::State_Selected
                                                                           ? QPalette::HighlightedText
                                                                           : QPalette::Text));
    painter->save();
    const int top = textRect.top() + qMax(0, (textRect.height() - int(document.size().height())) / 2);
    painter->translate(textRect.left(), top);
    painter->setClipRect(textRect.translated(-textRect.left(), -top));
    document.documentLayout()->draw(painter, context);
    painter->restore();
}

QSize TRichTextRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    QTextDocument document;
    LayOut(document, opt);
    // The style's hint measures the markup as plain text: only its height
    // (the check box's) counts.
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    const int indicator = opt.widget ? opt.widget->style()->pixelMetric(QStyle::PM_IndicatorWidth) : 16;
    return {int(document.idealWidth()) + indicator + 12, qMax(base.height(), int(document.size().height()))};
}
