#pragma once
// The editor's page view (lstPreview): a scroll area over rows of varying
// height, each painted on demand by its owner; it holds no text of its
// own. Not an item view: those ask every row for its size again and do not
// let the owner set row tops.
//
// Rows are numbered from 0, their heights kept with their prefix sums, so
// that a row's top, the row at a point and the first row in view are
// found by binary search. Three logical columns run across every row: the
// left margin strip (0), the page (1) and the right margin strip (2); the
// owner paints the page column (what it draws beside it, within the row's
// height, shows as well), the strips and the ground below the rows show
// the ground colour.
//
// Coordinates: "view" y counts from the top of all rows, "viewport" x and
// y from the visible area's top left; the page's x counts from the left
// edge of the page column. The scroll values are Qt's, 0 or more.
//
// The caret is the view's own 2-pixel bar (the desktop has no system
// caret): its owner places it (x in the viewport, y in the view), the view
// paints it over the rows and lets it blink at the desktop's cursor flash
// time.
#include <QAbstractScrollArea>
#include <QColor>
#include <QList>
#include <QRect>
#include <QTimer>
#include <functional>

class QPainter;
class TCanvas;

// The widths of the three columns in pixels; the margin strips count only
// while they are shown.
struct TPageColumns {
    bool MarginsShown = true;
    int Left = 20;
    int Page = 0;
    int Right = 20;
};

class TPageView : public QAbstractScrollArea {
    Q_OBJECT
public:
    // Paints row Row's page cell on a canvas over the viewport, one canvas
    // for all rows of a paint. The canvas's origin is moved down to the
    // row's top, so Cell's top is 0; its x is the viewport's.
    using TRowPainter = std::function<void(TCanvas& Canvas, int Row, const QRect& Cell)>;

    explicit TPageView(QWidget* Parent = nullptr);

    // ---- Rows ----
    // The rows anew; a negative height counts as 0.
    void SetRowHeights(const QList<int>& Heights);
    int RowCount() const { return int(m_tops.size()) - 1; }
    // 0 for a row that does not exist.
    int RowHeight(int Row) const;
    // The row's top in view coordinates; the height of all rows for
    // RowCount(), 0 outside.
    int RowTop(int Row) const;
    int TotalHeight() const { return m_tops.last(); }

    // ---- Columns ----
    void SetColumns(const TPageColumns& Columns);
    const TPageColumns& Columns() const { return m_columns; }
    // Column Column's width, 0 for a hidden margin strip.
    int ColumnWidth(int Column) const;
    int ContentWidth() const;

    // ---- Scrolling ----
    // The row at the top edge of the viewport; -1 without rows.
    int TopRow() const;
    // Scrolls so that Row's top is the viewport's top, as far as the rows
    // reach.
    void SetTopRow(int Row);
    // Scrolls the least that brings Row into view (its top, when it is
    // taller than the viewport); the horizontal offset stays.
    void ScrollToRow(int Row);
    // The row and the column under a viewport point; -1 for none.
    int RowAt(int ViewportY) const;
    int ColumnAt(int ViewportX) const;

    // ---- Coordinates, converted here and nowhere else ----
    // x on the page for a viewport x.
    int PageX(int ViewportX) const;
    // The viewport's y for a view y.
    int ViewportY(int ViewY) const;
    // The page cell of a row in viewport coordinates.
    QRect PageCell(int Row) const;

    // ---- Look ----
    void SetRowPainter(TRowPainter Painter) { m_rowPainter = std::move(Painter); }
    // The colour of the margin strips and of the ground below the rows.
    void SetGroundColor(const QColor& Color);
    QColor GroundColor() const { return m_ground; }

    // ---- Caret ----
    // Shows the bar at Bar (x in the viewport, y in the view) or hides it.
    // Painting rows may call it; an unchanged bar keeps its blinking.
    void SetCaretBar(bool Shown, const QRect& Bar);
    bool CaretBarShown() const { return m_caretShown; }
    // Where the bar shows in the viewport, with its width clamped; null
    // while hidden or in the off phase of its blinking.
    QRect VisibleCaretBar() const;
    // The bar's blink: on and off for half the desktop's flash time each;
    // 0 when it does not blink.
    int CaretBlinkInterval() const;

Q_SIGNALS:
    // A button pressed in the viewport, at viewport coordinates.
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Shift, int X, int Y);
    void DoubleClicked();
    // The viewport changed its size.
    void Resized();
    // The view scrolled, either way.
    void Scrolled();
    // The context-menu key, with the viewport point where a menu belongs.
    void ContextMenuKey(const QPoint& Place);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void scrollContentsBy(int Dx, int Dy) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void focusOutEvent(QFocusEvent* Event) override;

private:
    void UpdateScrollRanges();
    // The bar's place in the viewport, whatever its blink phase.
    QRect CaretBarPlace() const;
    void RestartBlink();
    void Blink();
    void PaintRows(QPainter& Painter, const QRect& Area);
    void PaintFocusFrame(QPainter& Painter);

    // m_tops[i] is the top of row i; the last element, the height of all.
    QList<int> m_tops{0};
    TPageColumns m_columns;
    QColor m_ground;
    TRowPainter m_rowPainter;
    bool m_caretShown = false;
    bool m_caretPhaseOn = true;
    QRect m_caretBar;
    QTimer m_blink;
    bool m_painting = false;
};
