#pragma once
// The lookups from a word to its laid-out line and from a line to its
// page-view row, which the editor asks on every key press: a binary search
// over the lines' first words and a table of each line's row (footnote
// lines shown at a page foot put rows out of line order). The answers are
// those of a walk over every line and every row.
//
// The layout rebuilds the index whenever it rebuilds the lines and rows;
// the index also rebuilds itself when it finds the arrays replaced or
// resized since, or a row no longer showing the line it recorded, since
// the arrays are open fields that tests and views may fill by hand.
#include <QList>
#include <vector>

#include "document/layout/LayoutRecords.h"

class TLayoutIndex {
public:
    void Rebuild(const QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows);
    // The first line whose words FirstWord..LastWord include Word; -1 none.
    int LineOfWord(const QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows, int Word);
    // The first text row showing Line; -1 none.
    int RowOfLine(const QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows, int Line);

private:
    // Whether the index was built over these very arrays.
    bool BuiltFor(const QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows) const;
    void EnsureBuilt(const QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows);

    const TBWLineData* m_lineData = nullptr;
    qsizetype m_lineCount = -1;
    const TBWLineXRef* m_rowData = nullptr;
    qsizetype m_rowCount = -1;
    // The lines with words (FirstWord >= 0), in line order.
    std::vector<int> m_wordLines;
    // Those lines' word ranges follow each other without overlapping, so
    // that a binary search finds the walk's line; else the lookup walks.
    bool m_ordered = true;
    std::vector<int> m_rowOfLine;
};
