#pragma once
// A focus that shows. The desktop style marks the focus with a pale tint
// (Fusion: a translucent outline one to six levels off the selection's
// blue, nothing a user sees on a tool button or a selected cell). This
// style, over the application's own, draws every focus frame as a line of
// the selection colour (of the selection's text colour on a selected
// cell) and frames a focused tool button and tab whole. Like the desktop style it
// marks the focus once the keyboard has moved it in that window.
#include <QColor>
#include <QProxyStyle>

class QPainter;
class QStyleOptionViewItem;

class TFocusFrameStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Over base (owned); nullptr: over the desktop's own style.
    explicit TFocusFrameStyle(QStyle* base = nullptr);

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget = nullptr) const override;
};

// Makes the application's style a TFocusFrameStyle over the present one;
// once, however often it runs.
void InstallFocusFrameStyle();

// For a delegate that paints its cells itself: the focus frame of the
// current cell of a focused view, as the view's style draws it. under: the
// colour the cell is painted in; invalid: the selection colour on a
// selected cell, else the window's.
void PaintItemFocusFrame(QPainter& painter, const QStyleOptionViewItem& option, const QColor& under = QColor());
