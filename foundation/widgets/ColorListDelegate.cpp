#include "foundation/widgets/ColorListDelegate.h"

#include <QAbstractItemView>
#include <QIcon>
#include <QComboBox>
#include <QPainter>
#include <QPixmap>

#include "foundation/fonts/ColorNames.h"

namespace {

constexpr int TextGap = 5;   // between the swatch and the name

int Red(TColor color) { return int(color & 0xFF); }
int Green(TColor color) { return int((color >> 8) & 0xFF); }
int Blue(TColor color) { return int((color >> 16) & 0xFF); }

// Whether the box holds the table's names already, each with its swatch.
bool HoldsColorTable(const QComboBox* box)
{
    if (box->count() != int(ColorNameTable.size()))
        return false;
    for (int i = 0; i < box->count(); ++i)
        if (box->itemText(i) != ColorNameTable[i].Name)
            return false;
    return true;
}

} // namespace

TColor FontSwatchFrameColor(TColor Color, bool Selected)
{
    if (Red(Color) > 192 || Green(Color) > 192 || Blue(Color) > 192)
        return 0x000000;
    return Selected ? 0xFFFFFF : Color;
}

void DrawColorSwatch(QPainter& Canvas, const QRect& Rect, TColor Color, bool Selected)
{
    const QRect swatch = Rect.adjusted(1, 1, -1, -1);
    Canvas.save();
    Canvas.fillRect(swatch, TColorToQColor(Color));
    Canvas.setPen(TColorToQColor(FontSwatchFrameColor(Color, Selected)));
    Canvas.setBrush(Qt::NoBrush);
    // A pen of one pixel draws right of and below the rectangle it is given.
    Canvas.drawRect(swatch.adjusted(0, 0, -1, -1));
    Canvas.restore();
}

QIcon ColorSwatchIcon(TColor Color, const QSize& Size)
{
    QPixmap pixmap(Size);
    pixmap.fill(Qt::transparent);
    QPainter canvas(&pixmap);
    DrawColorSwatch(canvas, pixmap.rect(), Color, false);
    return QIcon(pixmap);
}

void DrawColorListItem(QComboBox* Control, int Index, QPainter& Canvas, const QRect& Rect, bool Selected)
{
    const QPalette& palette = Control->view()->palette();
    Canvas.fillRect(Rect, Selected ? palette.highlight() : palette.base());
    const QString name = Control->itemText(Index);
    const int side = Rect.height();
    DrawColorSwatch(Canvas, QRect(Rect.left(), Rect.top(), side, side), NameToColor(name), Selected);
    Canvas.setPen(palette.color(Selected ? QPalette::HighlightedText : QPalette::Text));
    const QRect text(Rect.left() + side + TextGap, Rect.top(), Rect.width() - side - TextGap, side);
    Canvas.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, name);
}

TColorListDelegate::TColorListDelegate(QComboBox* Box, TColorItemDraw Draw)
    : QStyledItemDelegate(Box), m_box(Box), m_draw(std::move(Draw))
{
}

void TColorListDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                               const QModelIndex& index) const
{
    m_draw(m_box, index.row(), *painter, option.rect, option.state & QStyle::State_Selected);
}

// Room for the swatch before the name, and a line a little higher than
// the text, so that the swatch shows.
QSize TColorListDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize text = QStyledItemDelegate::sizeHint(option, index);
    const int height = qMax(text.height(), option.fontMetrics.height() + 4);
    return QSize(text.width() + height + TextGap, height);
}

void MakeColorList(QComboBox* Box, TColorItemDraw Draw)
{
    Box->setItemDelegate(new TColorListDelegate(Box, Draw ? std::move(Draw) : TColorItemDraw(DrawColorListItem)));
    const int side = Box->fontMetrics().height();
    Box->setIconSize(QSize(side, side));
    // Styles that open the list over the chosen item show all 60 entries
    // at once, taller than a screen; this keeps it to maxVisibleItems.
    Box->setStyleSheet(QStringLiteral("QComboBox { combobox-popup: 0; }"));
}

void FillColorList(QComboBox* Box)
{
    // The swatches are slow to draw: a list filled before keeps them.
    if (HoldsColorTable(Box)) {
        Box->setCurrentIndex(-1);
        return;
    }
    const int side = Box->iconSize().height();
    Box->clear();
    for (const TIntStrMap& entry : ColorNameTable)
        Box->addItem(ColorSwatchIcon(TColor(entry.Value), QSize(side, side)), entry.Name);
    Box->setCurrentIndex(-1);
}

void SelectListColor(QComboBox* Box, TColor Color)
{
    if (Color == ColorUnset) {
        Box->setCurrentIndex(-1);
        return;
    }
    QString name;
    ColorToName(Color, name);
    Box->setCurrentIndex(qMax(0, Box->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive)));
}

bool SelectedListColor(const QComboBox* Box, TColor& Color)
{
    const int index = Box->currentIndex();
    if (index < 0 || index >= int(ColorNameTable.size()))
        return false;
    Color = TColor(ColorNameTable[index].Value);
    return true;
}
