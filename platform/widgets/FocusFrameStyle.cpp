#include "platform/widgets/FocusFrameStyle.h"

#include <QApplication>
#include <QPainter>
#include <QStyleFactory>
#include <QStyleOption>
#include <QWidget>

namespace {

// How far apart two colours look: their largest difference of a primary.
int ColorDistance(const QColor& a, const QColor& b)
{
    return qMax(qAbs(a.red() - b.red()), qMax(qAbs(a.green() - b.green()), qAbs(a.blue() - b.blue())));
}

// The frame's line: the selection colour; on a cell painted in it the
// selection's text colour; the text colour where neither stands out from
// what lies under it (the result list's selection is the user's, silver
// by default, with white text).
QColor FocusFrameColor(const QStyleOptionFocusRect& option)
{
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QColor under = option.backgroundColor.isValid() ? option.backgroundColor
                                                          : option.palette.color(group, QPalette::Window);
    constexpr int kClearlyApart = 128;
    QColor best;
    for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText, QPalette::Text}) {
        const QColor color = option.palette.color(group, role);
        if (ColorDistance(color, under) >= kClearlyApart)
            return color;
        if (!best.isValid() || ColorDistance(color, under) > ColorDistance(best, under))
            best = color;
    }
    return best;
}

void DrawFocusFrameLine(QPainter& painter, const QRect& rect, const QColor& color)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(color, 1));
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

// The focus frame of a whole control (a tool button, a tab) at rect.
void DrawWholeFocusFrame(const QStyle& style, const QStyleOption& control, const QRect& rect, QPainter* painter,
                         const QWidget* widget)
{
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(control);
    frame.rect = rect;
    frame.backgroundColor = control.palette.color(QPalette::Window);
    style.proxy()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, painter, widget);
}

}  // namespace

TFocusFrameStyle::TFocusFrameStyle(QStyle* base) : QProxyStyle(base) {}

void TFocusFrameStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                     const QWidget* widget) const
{
    const auto* focus = qstyleoption_cast<const QStyleOptionFocusRect*>(option);
    if (element != PE_FrameFocusRect || !focus) {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        return;
    }
    if (!(focus->state & State_KeyboardFocusChange))
        return;
    // A cell's frame keeps off its edge: along it, a line of the selection's
    // white merged with the white cells beside.
    const int inset = focus->state & State_Item ? 1 : 0;
    DrawFocusFrameLine(*painter, focus->rect.adjusted(inset, inset, -inset, -inset), FocusFrameColor(*focus));
}

void TFocusFrameStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const
{
    if (!(option->state & State_HasFocus)) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    if (const auto* tab = qstyleoption_cast<const QStyleOptionTab*>(option); tab && element == CE_TabBarTab) {
        // The desktop style tints a focused tab as faintly as a button.
        QStyleOptionTab face = *tab;
        face.state &= ~State_HasFocus;
        QProxyStyle::drawControl(element, &face, painter, widget);
        DrawWholeFocusFrame(*this, *tab, face.rect.adjusted(2, 2, -2, 0), painter, widget);
        return;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
    // A focused push button looked like the default one; a list without
    // a current row showed nothing at all.
    if (element == CE_PushButton)
        DrawWholeFocusFrame(*this, *option, subElementRect(SE_PushButtonFocusRect, option, widget), painter, widget);
    else if (element == CE_ShapedFrame)
        DrawWholeFocusFrame(*this, *option, option->rect, painter, widget);
}

void TFocusFrameStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                          QPainter* painter, const QWidget* widget) const
{
    if (!(option->state & State_HasFocus) || (control != CC_ToolButton && control != CC_ComboBox)) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    // The desktop style's frame lies inside a tool button, over a small
    // button's picture, and a list box's is a pale tint: the whole control
    // is framed instead.
    if (const auto* button = qstyleoption_cast<const QStyleOptionToolButton*>(option)) {
        QStyleOptionToolButton face = *button;
        face.state &= ~State_HasFocus;
        QProxyStyle::drawComplexControl(control, &face, painter, widget);
    } else {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
    DrawWholeFocusFrame(*this, *option, option->rect, painter, widget);
}

void InstallFocusFrameStyle()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())
        || qobject_cast<TFocusFrameStyle*>(QApplication::style()))
        return;
    QApplication::setStyle(new TFocusFrameStyle(QStyleFactory::create(QApplication::style()->name())));
}

void PaintItemFocusFrame(QPainter& painter, const QStyleOptionViewItem& option, const QColor& under)
{
    if (!(option.state & QStyle::State_HasFocus))
        return;
    QStyleOptionFocusRect frame;
    frame.QStyleOption::operator=(option);
    // A cell marks its focus whatever moved it there, as the views do.
    frame.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    frame.backgroundColor =
        under.isValid() ? under
                        : option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::Highlight
                                                                                           : QPalette::Window);
    const QStyle* style = option.widget ? option.widget->style() : QApplication::style();
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, option.widget);
}
