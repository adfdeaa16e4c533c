#include "editor/grid/GridPanel.h"

#include <QMouseEvent>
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
    return DocGridPanelHeight() < DocGridSnapHeight;
}

void TfrmDocViewer::pnlDocGridCaptionClick()
{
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
        DocGridHeight = DocGridPanelHeight();
        SetDocGridHeight(MinDocGridHeight);
    }
    RefreshStatusbar();
}
