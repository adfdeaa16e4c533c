#pragma once
// The word grid's own clipboard texts: the copy of the selected cells,
// the copy of whole columns with their header line, and the reading and
// placing of a paste. Pure functions over texts and row numbers.
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// "Copy": each row's fields joined by TAB, each row ended by a CR alone.
QString FormatGridCopy(const QList<QStringList>& Rows);
// "Copy All" and "Copy Column(s)": the header line (written only for more
// than one column: a single column gives an empty first line) and one line
// per row, fields joined by TAB, every line ended by LF; then every TAB
// followed by a double quote loses the quote.
QString FormatGridColumns(const QStringList& Header, const QList<QStringList>& Rows, int ColumnCount);

// A paste's text as lines of fields: lines cut at CR LF, CR or LF, fields
// at TAB, a last empty line dropped. Each cut keeps at most 9999
// characters of the text after the separator, as the grid always has;
// Shortened tells whether that dropped any.
QList<QStringList> ParseGridPaste(const QString& Text, bool* Shortened = nullptr);

// One field of a paste and the cell it goes to (a row of the unfiltered
// grid, counted from 0).
struct TGridPasteCell {
    int RealRow = 0;
    int Column = 0;
    QString Text;
    bool operator==(const TGridPasteCell&) const = default;
};

// Where the lines go: target rows from Top to the greater of Bottom and
// Top + line count - 1, rows hidden by the filter skipped (though counted
// in that range) and rows from RowCount on ignored; line j into the j-th
// visible target row, the lines repeating from the first while rows are
// left; each line's fields into consecutive columns from Left up to
// ColumnCount - 1.
QList<TGridPasteCell> PlaceGridPaste(const QList<QStringList>& Lines, int Top, int Bottom, int Left,
                                     int RowCount, int ColumnCount, const std::function<bool(int)>& RowVisible);
