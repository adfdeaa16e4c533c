#pragma once
// The word grid's header row: every section drawn as a button with a
// drop-down arrow that opens the header menu, the title (or, while the
// filter is active and the column has a condition, "Title: condition",
// the title on yellow and the condition in red), the sort direction with
// the sort index, and the lock picture over the lock column. Each column's
// filter condition is kept here, as the header's stored text.
#include <QHeaderView>
#include <QIcon>
#include <QStringList>

class TDocGridHeader : public QHeaderView {
    Q_OBJECT
public:
    explicit TDocGridHeader(QWidget* Parent = nullptr);

    // The stored texts, one per column; kept when the count stays.
    void SetColumnCount(int Count);
    QString Condition(int Column) const { return m_conditions.value(Column); }
    const QStringList& Conditions() const { return m_conditions; }
    void SetCondition(int Column, const QString& Condition);
    void ClearConditions();
    // The conditions show in their sections while the filter is active.
    void SetFilterActive(bool Active);
    // The sorted column (-1: none) and its direction.
    void SetSortMark(int Column, bool Ascending);
    // The column that shows Picture instead of a title (-1: none).
    void SetPictureColumn(int Column, const QIcon& Picture);

    QSize sizeHint() const override;
    // The part of a section that opens the header menu.
    QRect DropDownRect(const QRect& Section) const;

Q_SIGNALS:
    // The drop-down arrow of a section was pressed; Below is the global
    // point under the section where the menu opens.
    void DropDownClicked(int Column, const QPoint& Below);
    // The user finished resizing a column with the mouse.
    void ColumnSizeEnded(int Column);

protected:
    // Room for the drop-down arrow, the sort mark and the picture too.
    QSize sectionSizeFromContents(int LogicalIndex) const override;
    void paintSection(QPainter* Painter, const QRect& Rect, int LogicalIndex) const override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    // A section's hint is its header as shown, the condition included.
    bool viewportEvent(QEvent* Event) override;

private:
    void PaintTitle(QPainter& Painter, const QRect& Rect, int Column) const;
    void PaintSortMark(QPainter& Painter, QRect& Rect) const;
    void PaintDropDown(QPainter& Painter, const QRect& Rect) const;
    // Whether Point lies on a section's drop-down arrow (not on its edge).
    bool OnDropDown(const QPoint& Point, int& Section) const;

    QStringList m_conditions;
    bool m_filterActive = false;
    int m_sortColumn = -1;
    bool m_sortAscending = true;
    int m_pictureColumn = -1;
    QIcon m_picture;
    // The left button is down on the header; a section it resized.
    bool m_pressed = false;
    int m_resizedSection = -1;
};
