/*
 * Stands in for a picker grid so that a test can read back the result of a fill. The cell setters
 * first pass the position through Written, which raises a flag for a cell outside the grid or a
 * write outside the update bracket, then store the value in a hash keyed by (column, row). A
 * filler must therefore call BeginUpdate and set the row count, which starts at 0, before its
 * first cell. Both flags stay raised, so one stray write shows at the end.
 */
#pragma once
// A picker grid that records what a filler wrote: cell texts, colours and
// fonts, column widths, grid lines, row-count changes and the update
// bracket.
#include <QHash>
#include <QPoint>
#include <QStringList>

#include "dictionary/chardata/PickerGrid.h"

class TRecordingGrid : public TPickerGrid {
public:
    explicit TRecordingGrid(int ColCount, int ColWidth = 40) : m_colCount(ColCount)
    {
        for (int col = 0; col < ColCount; ++col)
            m_widths[col] = ColWidth;
    }

    void BeginUpdate() override { ++UpdateDepth; ++Updates; }
    void EndUpdate() override { --UpdateDepth; }
    int ColCount() const override { return m_colCount; }
    int RowCount() const override { return m_rowCount; }
    void SetRowCount(int Count) override
    {
        // RowCountChanges counts calls, even one that sets the same count again. Shrinking from 5
        // rows to 3 drops the cells of rows 3 and 4, so growing again shows them empty instead of
        // with old values.
        m_rowCount = Count;
        ++RowCountChanges;
        // The rows beyond the count go with their cells.
        for (auto* cells : {&Backgrounds, &TextColors})
            cells->removeIf([Count](const auto& cell) { return cell.key().y() >= Count; });
        Texts.removeIf([Count](const auto& cell) { return cell.key().y() >= Count; });
        Fonts.removeIf([Count](const auto& cell) { return cell.key().y() >= Count; });
    }
    void SetCell(int Col, int Row, const QString& Text) override
    {
        Written(Col, Row);
        Texts[{Col, Row}] = Text;
    }
    void SetCellColors(int Col, int Row, TColor Background, TColor TextColor) override
    {
        Written(Col, Row);
        Backgrounds[{Col, Row}] = Background;
        TextColors[{Col, Row}] = TextColor;
    }
    void SetCellFont(int Col, int Row, const TGridFont& Font) override
    {
        Written(Col, Row);
        Fonts[{Col, Row}] = Font;
    }
    // A column without a stored width reports 0, the hash's default value.
    int ColWidth(int Col) const override { return m_widths.value(Col); }
    void SetColWidth(int Col, int Width) override { m_widths[Col] = Width; }
    void SetGridLines(bool Shown) override { GridLines = Shown; }

    // The texts of a row joined by '|'.
    QString Row(int Row) const
    {
        // A cell without text still takes its place: three columns with only the middle one set to
        // "a" give "|a|".
        QStringList cells;
        for (int col = 0; col < m_colCount; ++col)
            cells.append(Texts.value({col, Row}));
        return cells.join(u'|');
    }
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < m_rowCount; ++row)
            rows.append(Row(row));
        return rows;
    }
    // The cells (col, row) whose background or text colour is Color.
    QList<QPoint> CellsWithBackground(TColor Color) const { return CellsWith(Backgrounds, Color); }
    QList<QPoint> CellsWithTextColor(TColor Color) const { return CellsWith(TextColors, Color); }

    QHash<QPoint, QString> Texts;
    QHash<QPoint, TColor> Backgrounds;
    QHash<QPoint, TColor> TextColors;
    QHash<QPoint, TGridFont> Fonts;
    bool GridLines = false;
    int RowCountChanges = 0;
    int Updates = 0;
    int UpdateDepth = 0;
    bool WroteOutsideGrid = false;
    bool WroteOutsideUpdate = false;

private:
    void Written(int Col, int Row)
    {
        // The write is stored even when a flag goes up, so the hashes may hold cells that Row and
        // Rows leave out.
        if (Col < 0 || Col >= m_colCount || Row < 0 || Row >= m_rowCount)
            WroteOutsideGrid = true;
        if (UpdateDepth == 0)
            WroteOutsideUpdate = true;
    }
    static QList<QPoint> CellsWith(const QHash<QPoint, TColor>& Colors, TColor Color)
    {
        QList<QPoint> cells;
        for (auto it = Colors.cbegin(); it != Colors.cend(); ++it) {
            if (it.value() == Color)
                cells.append(it.key());
        }
        // QHash iterates in no fixed order; sorting by row, then column, gives a list tests can
        // compare: (2, 0) comes before (0, 1).
        std::sort(cells.begin(), cells.end(),
                  [](QPoint a, QPoint b) { return std::pair(a.y(), a.x()) < std::pair(b.y(), b.x()); });
        return cells;
    }

    int m_colCount;
    int m_rowCount = 0;
    QHash<int, int> m_widths;
};
