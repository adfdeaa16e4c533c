/*
 * Draws a result row's HTML as rich text and finds the link under a point. Painting, size hints
 * and link lookup take their document from Layout(), which caches finished documents by their
 * HTML. Painting and link lookup also share Origin(), so a point is tested against the text where
 * it was drawn. Tooltips bypass the layouts and use the model's tooltip text.
 */
#include "shell/results/ResultRowDelegate.h"

#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QTextOption>
#include <QToolTip>

#include "platform/text/MiniHtml.h"
#include "platform/widgets/FocusFrameStyle.h"

namespace {

// Room between the cell's left edge and the headword.
constexpr int TextIndent = 4;
// Enough layouts for several screens of rows.
constexpr int CachedLayoutCount = 400;
const QColor GridLineColor(0xC0, 0xC0, 0xC0);   // silver

}  // namespace

TResultRowDelegate::TResultRowDelegate(QObject* parent) : QStyledItemDelegate(parent), m_layouts(CachedLayoutCount) {}

// The cache owns the returned document and may delete it on a later insert, so callers use the
// pointer at once and do not keep it.
QTextDocument* TResultRowDelegate::Layout(const QString& html) const
{
    if (QTextDocument* cached = m_layouts.object(html))
        return cached;
    auto* layout = new QTextDocument;
    layout->setDocumentMargin(0);
    QTextOption option = layout->defaultTextOption();
    option.setWrapMode(QTextOption::NoWrap);
    layout->setDefaultTextOption(option);
    layout->setHtml(MiniHtmlToRichText(html));
    layout->size();   // lays it out now, once
    // Each document has the default cost of 1, so the cache holds up to 400 and drops the least
    // recently used first.
    m_layouts.insert(html, layout);
    return layout;
}

// In a 38-pixel cell a layout 30 high starts 4 below the top; one 44 high starts 3 above it.
QPointF TResultRowDelegate::Origin(const QTextDocument& layout, const QRect& cell) const
{
    // Centred in the fixed row height; a taller line is cut evenly at
    // the top and bottom, where its line spacing (not its ink) lies.
    return {qreal(cell.left() + TextIndent), cell.top() + (cell.height() - layout.size().height()) / 2};
}

void TResultRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString html = index.data(Qt::DisplayRole).toString();
    painter->save();
    const QPalette::ColorGroup group = option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
    const bool selected = option.state & QStyle::State_Selected;
    painter->fillRect(option.rect, option.palette.brush(group, selected ? QPalette::Highlight : QPalette::Base));
    painter->setPen(GridLineColor);
    painter->drawLine(option.rect.bottomLeft(), option.rect.bottomRight());
    if (!html.isEmpty()) {
        QTextDocument* layout = Layout(html);
        // The clip leaves out the bottom pixel row, so tall text cannot cover the grid line just
        // drawn.
        painter->setClipRect(option.rect.adjusted(0, 0, 0, -1));
        painter->translate(Origin(*layout, option.rect));
        QAbstractTextDocumentLayout::PaintContext context;
        layout->documentLayout()->draw(painter, context);
    }
    // Drops the clip and translation first, because the focus frame is placed by option.rect in
    // view coordinates.
    painter->restore();
    PaintItemFocusFrame(*painter, option);
}

QSize TResultRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QString html = index.data(Qt::DisplayRole).toString();
    if (html.isEmpty())
        return QStyledItemDelegate::sizeHint(option, index);
    return Layout(html)->size().toSize() + QSize(TextIndent, 0);
}

bool TResultRowDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                                   const QModelIndex& index)
{
    if (event->type() != QEvent::ToolTip || !index.isValid())
        return QStyledItemDelegate::helpEvent(event, view, option, index);
    QString hint = index.data(Qt::ToolTipRole).toString();
    // The conversion to rich text breaks lines at line feeds, not at lone carriage returns. An
    // empty hint is passed on as it is, which hides a tooltip still showing.
    hint.replace(QChar(13), QChar(10));
    // Plain text even when a definition looks like markup.
    QToolTip::showText(event->globalPos(), hint.isEmpty() ? hint : Qt::convertFromPlainText(hint, Qt::WhiteSpaceNormal),
                       view->viewport(), option.rect);
    return true;
}

QString TResultRowDelegate::LinkAt(const QString& html, const QRect& cell, const QPoint& pos) const
{
    if (html.isEmpty() || !cell.contains(pos))
        return {};
    QTextDocument* layout = Layout(html);
    // Subtracting the origin undoes the translation that paint() applies.
    return layout->documentLayout()->anchorAt(QPointF(pos) - Origin(*layout, cell));
}
