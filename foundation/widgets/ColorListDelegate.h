#pragma once
// The colour lists of the font dialogs: combo boxes holding the 60 names of
// ColorNameTable in table order (item i stands for entry i's value, no item
// for "no colour"), each item drawn as a swatch of its colour beside its
// name, and the closed box showing the swatch of the chosen colour.
#include <QStyledItemDelegate>
#include <functional>

#include "platform/values/Color.h"

class QComboBox;
class QIcon;
class QPainter;

// The frame of a colour's swatch: black when red, green or blue of the
// colour exceeds 192 (a light colour), else white on a selected item, else
// the colour itself.
TColor FontSwatchFrameColor(TColor Color, bool Selected);

// A swatch in the square Rect: shrunk by one pixel on every side, filled
// with Color and framed in FontSwatchFrameColor.
void DrawColorSwatch(QPainter& Canvas, const QRect& Rect, TColor Color, bool Selected);
// A swatch of that size as an icon, on a transparent ground.
QIcon ColorSwatchIcon(TColor Color, const QSize& Size);

// Item Index of a colour list as the lists draw it: Rect filled with the
// list's brush (the highlight when selected), a swatch as high as the item
// at its left edge in the colour the item's text names (NameToColor), and
// the text from 5 pixels right of the swatch, centred vertically.
void DrawColorListItem(QComboBox* Control, int Index, QPainter& Canvas, const QRect& Rect, bool Selected);

// Who draws the items of a list; a dialog may give its own handler.
using TColorItemDraw = std::function<void(QComboBox* Control, int Index, QPainter& Canvas, const QRect& Rect,
                                          bool Selected)>;

// The drawing of a colour list's items through a TColorItemDraw.
class TColorListDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    TColorListDelegate(QComboBox* Box, TColorItemDraw Draw);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    QComboBox* m_box;
    TColorItemDraw m_draw;
};

// Makes Box a colour list: its items drawn by Draw (DrawColorListItem when
// empty), its opened list as long as maxVisibleItems in every style. Once,
// when the dialog is built.
void MakeColorList(QComboBox* Box, TColorItemDraw Draw = {});
// Fills Box with the 60 colour names, each with its swatch as the icon the
// closed box shows; no item selected.
void FillColorList(QComboBox* Box);
// Selects the item of Color: none for ColorUnset; else the item of
// ColorToName's name, or the first ("Automatic") for a name not in the list.
void SelectListColor(QComboBox* Box, TColor Color);
// The value of the selected item's table entry; false when none is selected.
bool SelectedListColor(const QComboBox* Box, TColor& Color);
