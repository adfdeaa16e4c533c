/*
 * Draws the caption bar and lets its clicks collapse and restore the grid's panel. A double click
 * arrives as a press first, so the click handler runs before the double-click one, and
 * m_gridRestoredByClick tells the second what the first did. DocGridHeight keeps the height to
 * return to.
 */
#include "editor/grid/GridPanel.h"

#include <QMouseEvent>
#include <QPainter>
#include <utility>

#include "editor/DocViewForm.h"
#include "editor/window/WindowPlacement.h"

namespace {

constexpr int CaptionHeight = 18;

}  // namespace

TDocGridCaption::TDocGridCaption(QWidget* Parent) : QLabel(Parent)
{
    setFixedHeight(CaptionHeight);
    setContentsMargins(6, 0, 6, 0);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Mid);
    setForegroundRole(QPalette::BrightText);
    QFont caption = font();
    caption.setBold(true);
    setFont(caption);
    setCursor(Qt::PointingHandCursor);
}

void TDocGridCaption::paintEvent(QPaintEvent* Event)
{
    // The panel may be lower than the caption, which it then cuts off.
    const int shown = parentWidget() ? qMin(height(), parentWidget()->height()) : height();
    if (shown >= CaptionHeight) {
        QLabel::paintEvent(Event);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), palette().color(QPalette::Mid));
    painter.setPen(palette().color(QPalette::Dark));
    // Five dots, 4 pixels apart: a width of 100 puts them at 42, 46, 50, 54 and 58. They are
    // centred on the visible strip, not on the label's full height.
    for (int dot = -2; dot <= 2; ++dot)
        painter.drawPoint(width() / 2 + 4 * dot, shown / 2);
}

void TDocGridCaption::mousePressEvent(QMouseEvent* Event)
{
    if (Event->button() == Qt::LeftButton)
        Q_EMIT Clicked();
    QLabel::mousePressEvent(Event);
}

void TDocGridCaption::mouseDoubleClickEvent(QMouseEvent* Event)
{
    // Not passed on: a widget's own handler takes a double click for one
    // more press.
    if (Event->button() == Qt::LeftButton)
        Q_EMIT DoubleClicked();
    Event->accept();
}

bool TfrmDocViewer::DocGridCollapsed() const
{
    // A panel of exactly the snap height counts as expanded.
    return DocGridPanelHeight() < DocGridSnapHeight;
}

void TfrmDocViewer::pnlDocGridCaptionClick()
{
    // Set on each click, so a press on an expanded panel also clears a mark left by an earlier
    // click.
    m_gridRestoredByClick = DocGridCollapsed();
    if (m_gridRestoredByClick) {
        SetDocGridHeight(DocGridHeight);
        RefreshStatusbar();
    }
}

void TfrmDocViewer::pnlDocGridCaptionDBlClick()
{
    // The press that began the double click restored a collapsed panel.
    if (std::exchange(m_gridRestoredByClick, false))
        return;
    if (DocGridCollapsed()) {
        SetDocGridHeight(DocGridHeight);
    } else {
        // The height must be saved before the panel shrinks, or the next restore would bring back
        // the collapsed one.
        DocGridHeight = DocGridPanelHeight();
        SetDocGridHeight(MinDocGridHeight);
    }
    RefreshStatusbar();
}
