#include "editor/view/PageView.h"

#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>

#include "editor/view/PageViewSizes.h"
#include "platform/canvas/QtCanvas.h"

namespace {

// A wheel notch scrolls three of these, an arrow of the scroll bar one.
constexpr int ScrollStep = 20;
constexpr int CaretBarWidth = 2;
constexpr int FocusFrameWidth = 2;

}  // namespace

TPageView::TPageView(QWidget* Parent) : QAbstractScrollArea(Parent), m_ground(Qt::white)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Every paint covers its whole area: the ground, then the rows.
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    connect(&m_blink, &QTimer::timeout, this, [this] { Blink(); });
    UpdateScrollRanges();
}

// ---- Rows ----

void TPageView::SetRowHeights(const QList<int>& Heights)
{
    m_tops = RowTops(Heights);
    UpdateScrollRanges();
    viewport()->update();
}

int TPageView::RowHeight(int Row) const
{
    return Row >= 0 && Row < RowCount() ? m_tops[Row + 1] - m_tops[Row] : 0;
}

int TPageView::RowTop(int Row) const
{
    return Row >= 0 && Row <= RowCount() ? m_tops[Row] : 0;
}

// ---- Columns ----

void TPageView::SetColumns(const TPageColumns& Columns)
{
    m_columns = Columns;
    m_columns.Left = std::max(m_columns.Left, 0);
    m_columns.Page = std::max(m_columns.Page, 0);
    m_columns.Right = std::max(m_columns.Right, 0);
    UpdateScrollRanges();
    viewport()->update();
}

int TPageView::ColumnWidth(int Column) const
{
    switch (Column) {
    case 0: return m_columns.MarginsShown ? m_columns.Left : 0;
    case 1: return m_columns.Page;
    case 2: return m_columns.MarginsShown ? m_columns.Right : 0;
    default: return 0;
    }
}

int TPageView::ContentWidth() const
{
    return ColumnWidth(0) + ColumnWidth(1) + ColumnWidth(2);
}

// ---- Scrolling ----

void TPageView::UpdateScrollRanges()
{
    const QSize area = viewport()->size();
    verticalScrollBar()->setRange(0, std::max(0, TotalHeight() - area.height()));
    verticalScrollBar()->setPageStep(std::max(area.height(), 1));
    verticalScrollBar()->setSingleStep(ScrollStep);
    horizontalScrollBar()->setRange(0, std::max(0, ContentWidth() - area.width()));
    horizontalScrollBar()->setPageStep(std::max(area.width(), 1));
    horizontalScrollBar()->setSingleStep(ScrollStep);
}

int TPageView::TopRow() const
{
    return RowAt(0);
}

void TPageView::SetTopRow(int Row)
{
    if (Row >= 0 && Row < RowCount())
        verticalScrollBar()->setValue(RowTop(Row));
}

void TPageView::ScrollToRow(int Row)
{
    if (Row < 0 || Row >= RowCount())
        return;
    const int top = RowTop(Row);
    const int bottom = top + RowHeight(Row);
    const int shown = verticalScrollBar()->value();
    const int height = viewport()->height();
    if (top < shown)
        verticalScrollBar()->setValue(top);
    else if (bottom > shown + height)
        verticalScrollBar()->setValue(std::min(top, bottom - height));
}

int TPageView::RowAt(int ViewportY) const
{
    const int y = ViewportY + verticalScrollBar()->value();
    if (y < 0 || y >= TotalHeight())
        return -1;
    // The last top at or above y; rows of no height are never found.
    const auto above = std::upper_bound(m_tops.cbegin(), m_tops.cend(), y);
    return int(above - m_tops.cbegin()) - 1;
}

int TPageView::ColumnAt(int ViewportX) const
{
    const int x = ViewportX + horizontalScrollBar()->value();
    int right = 0;
    for (int column = 0; column < 3; ++column) {
        right += ColumnWidth(column);
        if (x >= 0 && x < right)
            return column;
    }
    return -1;
}

// ---- Coordinates ----

int TPageView::PageX(int ViewportX) const
{
    return ViewportX - ColumnWidth(0) + horizontalScrollBar()->value();
}

int TPageView::ViewportY(int ViewY) const
{
    return ViewY - verticalScrollBar()->value();
}

QRect TPageView::PageCell(int Row) const
{
    return QRect(ColumnWidth(0) - horizontalScrollBar()->value(), ViewportY(RowTop(Row)), ColumnWidth(1),
                 RowHeight(Row));
}

// ---- Look ----

void TPageView::SetGroundColor(const QColor& Color)
{
    if (Color == m_ground)
        return;
    m_ground = Color;
    viewport()->update();
}

// ---- Caret ----

void TPageView::SetCaretBar(bool Shown, const QRect& Bar)
{
    if (Shown == m_caretShown && (!Shown || Bar == m_caretBar))
        return;
    const QRect before = m_caretShown ? CaretBarPlace() : QRect();
    m_caretShown = Shown;
    m_caretBar = Bar;
    RestartBlink();
    // While rows are painting, the paint itself draws the bar at its end.
    if (m_painting)
        return;
    viewport()->update(before);
    if (Shown)
        viewport()->update(CaretBarPlace());
}

QRect TPageView::CaretBarPlace() const
{
    // A caret before a word at the very left edge stays in sight.
    const int x = std::clamp(m_caretBar.left(), 0, std::max(0, viewport()->width() - CaretBarWidth));
    return QRect(x, ViewportY(m_caretBar.top()), CaretBarWidth, m_caretBar.height());
}

QRect TPageView::VisibleCaretBar() const
{
    if (!m_caretShown || !m_caretPhaseOn || m_caretBar.height() <= 0)
        return QRect();
    return CaretBarPlace();
}

int TPageView::CaretBlinkInterval() const
{
    return std::max(QGuiApplication::styleHints()->cursorFlashTime() / 2, 0);
}

void TPageView::RestartBlink()
{
    m_caretPhaseOn = true;
    const int interval = CaretBlinkInterval();
    if (m_caretShown && interval > 0)
        m_blink.start(interval);
    else
        m_blink.stop();
}

void TPageView::Blink()
{
    m_caretPhaseOn = !m_caretPhaseOn;
    viewport()->update(CaretBarPlace());
}

// ---- Events ----

void TPageView::paintEvent(QPaintEvent* Event)
{
    QPainter painter(viewport());
    const QRect area = Event->rect();
    painter.fillRect(area, m_ground);
    const QRect before = m_caretShown ? CaretBarPlace() : QRect();
    m_painting = true;
    PaintRows(painter, area);
    m_painting = false;
    const QRect after = m_caretShown ? CaretBarPlace() : QRect();
    // A bar that the rows moved, where this paint does not reach.
    if (after != before) {
        for (const QRect& place : {before, after})
            if (!place.isEmpty() && !QRegion(place).subtracted(Event->region()).isEmpty())
                viewport()->update(place);
    }
    const QRect bar = VisibleCaretBar();
    if (!bar.isNull())
        painter.fillRect(bar, Qt::black);
    PaintFocusFrame(painter);
}

// The caret shows also while another control of the window has the focus,
// so the view marks the focus with a frame round its edge in the
// selection colour, once the focus moves by keyboard (as the style's own
// focus marks do); the style's dotted frame is lost on the grey ground.
void TPageView::PaintFocusFrame(QPainter& Painter)
{
    if (!hasFocus() || !window()->testAttribute(Qt::WA_KeyboardFocusChange))
        return;
    Painter.setPen(QPen(palette().color(QPalette::Highlight), FocusFrameWidth));
    Painter.setBrush(Qt::NoBrush);
    Painter.drawRect(viewport()->rect().adjusted(1, 1, -1, -1));
}

void TPageView::focusInEvent(QFocusEvent* Event)
{
    QAbstractScrollArea::focusInEvent(Event);
    viewport()->update();
}

void TPageView::focusOutEvent(QFocusEvent* Event)
{
    QAbstractScrollArea::focusOutEvent(Event);
    viewport()->update();
}

void TPageView::PaintRows(QPainter& Painter, const QRect& Area)
{
    if (!m_rowPainter || ColumnWidth(1) <= 0)
        return;
    const int first = RowAt(std::max(Area.top(), 0));
    if (first < 0)
        return;
    TQtCanvas canvas(&Painter);
    for (int row = first; row < RowCount(); ++row) {
        const QRect cell = PageCell(row);
        if (cell.top() > Area.bottom())
            break;
        if (cell.isEmpty())
            continue;
        Painter.save();
        Painter.translate(0, cell.top());
        const QRect local(cell.left(), 0, cell.width(), cell.height());
        // Only the row's height bounds it: what a painter draws beside the
        // page column (a hanging note marker) still shows.
        Painter.setClipRect(QRect(0, 0, viewport()->width(), cell.height()));
        m_rowPainter(canvas, row, local);
        Painter.restore();
    }
}

void TPageView::resizeEvent(QResizeEvent* Event)
{
    QAbstractScrollArea::resizeEvent(Event);
    UpdateScrollRanges();
    Q_EMIT Resized();
}

void TPageView::scrollContentsBy(int, int)
{
    viewport()->update();
    Q_EMIT Scrolled();
}

void TPageView::mousePressEvent(QMouseEvent* Event)
{
    const QPoint place = Event->position().toPoint();
    Q_EMIT MouseDown(Event->button(), Event->modifiers(), place.x(), place.y());
    Event->accept();
}

void TPageView::mouseDoubleClickEvent(QMouseEvent* Event)
{
    Q_EMIT DoubleClicked();
    Event->accept();
}

void TPageView::contextMenuEvent(QContextMenuEvent* Event)
{
    // A right press has opened the menu already.
    if (Event->reason() == QContextMenuEvent::Keyboard) {
        const QRect bar = CaretBarPlace();
        const bool caretInSight = m_caretShown && viewport()->rect().contains(bar.center());
        Q_EMIT ContextMenuKey(caretInSight ? bar.bottomLeft() : viewport()->rect().center());
    }
    Event->accept();
}
