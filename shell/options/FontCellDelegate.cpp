/*
 * Draws and measures cells whose text is mini-HTML held under the model role given to the
 * constructor. Painting and sizing both build a temporary text document through the same layout
 * step, so the size asked for matches what is drawn.
 */
#include "shell/options/FontCellDelegate.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextOption>

#include "platform/text/MiniHtml.h"
#include "platform/widgets/FocusFrameStyle.h"

namespace {

// Room around the text inside the cell.
constexpr int CellPadding = 4;
// How strongly the selection colour tints a selected cell.
constexpr qreal SelectionTint = 0.3;

}  // namespace

TFontCellDelegate::TFontCellDelegate(int htmlRole, QObject* parent) : QStyledItemDelegate(parent), m_htmlRole(htmlRole)
{
}

void TFontCellDelegate::LayOut(QTextDocument& layout, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The document's default margin would otherwise add to CellPadding.
    layout.setDocumentMargin(0);
    layout.setDefaultFont(option.font);
    QTextOption textOption = layout.defaultTextOption();
    textOption.setWrapMode(QTextOption::NoWrap);
    layout.setDefaultTextOption(textOption);
    layout.setHtml(MiniHtmlToRichText(index.data(m_htmlRole).toString()));
}

void TFontCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();
    QColor cell = option.palette.color(QPalette::Base);
    if (option.state & QStyle::State_Selected) {
        const QColor tint = option.palette.color(QPalette::Highlight);
        // Each channel goes 30 percent of the way to the highlight: from 1.0 towards 0.2 gives 1.0
        // - 0.8 * 0.3 = 0.76.
        cell = QColor::fromRgbF(cell.redF() + (tint.redF() - cell.redF()) * SelectionTint,
                                cell.greenF() + (tint.greenF() - cell.greenF()) * SelectionTint,
                                cell.blueF() + (tint.blueF() - cell.blueF()) * SelectionTint);
    }
    painter->fillRect(option.rect, cell);
    QTextDocument layout;
    LayOut(layout, option, index);
    painter->setClipRect(option.rect);
    // Centres the text vertically: 20 pixels of text in a cell of 30 start 5 down. Taller text
    // gets a negative offset and the clip cuts it at both ends.
    painter->translate(option.rect.left() + CellPadding,
                       option.rect.top() + (option.rect.height() - layout.size().height()) / 2);
    layout.documentLayout()->draw(painter, QAbstractTextDocumentLayout::PaintContext());
    painter->restore();
    // Drawn after the restore, because option.rect is in the painter's coordinates before the
    // translation.
    PaintItemFocusFrame(*painter, option, cell);
}

QSize TFontCellDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QTextDocument layout;
    LayOut(layout, option, index);
    return layout.size().toSize() + QSize(2 * CellPadding, 2 * CellPadding);
}
