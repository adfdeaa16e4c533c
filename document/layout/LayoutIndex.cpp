/*
 * Both lookups run on two tables: the lines that have words, searched by first word, and the row
 * recorded for each line. Each lookup first compares the arrays' addresses and sizes with those of
 * the last build. Changing elements in place alters neither, and while RowOfLine checks its answer
 * against the live row, LineOfWord does not, so whoever changes word ranges in place calls Rebuild
 * first.
 */
#include "document/layout/LayoutIndex.h"

#include <algorithm>

void TLayoutIndex::Rebuild(const QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows)
{
    // These pointers are only compared in BuiltFor, never read through; the lists stay the
    // caller's.
    m_lineData = Lines.constData();
    m_lineCount = Lines.size();
    m_rowData = Rows.constData();
    m_rowCount = Rows.size();
    m_wordLines.clear();
    m_ordered = true;
    int nextFree = 0;   // the lowest word a following line may start at
    for (int i = 0; i < Lines.size(); ++i) {
        const TBWLineData& line = Lines[i];
        if (line.FirstWord < 0)
            continue;
        m_ordered = m_ordered && line.FirstWord >= nextFree;
        nextFree = std::max(line.FirstWord, line.LastWord) + 1;
        m_wordLines.push_back(i);
    }
    m_rowOfLine.assign(Lines.size(), -1);
    // Going backwards lets the lowest row overwrite later ones that show the same line.
    for (int row = Rows.size() - 1; row >= 0; --row) {
        const TBWLineXRef& r = Rows[row];
        if (r.Kind == rkLine && r.Line >= 0 && r.Line < Lines.size())
            m_rowOfLine[r.Line] = row;
    }
}

bool TLayoutIndex::BuiltFor(const QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows) const
{
    return Lines.size() == m_lineCount && Lines.constData() == m_lineData && Rows.size() == m_rowCount &&
           Rows.constData() == m_rowData;
}

void TLayoutIndex::EnsureBuilt(const QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows)
{
    if (!BuiltFor(Lines, Rows))
        Rebuild(Lines, Rows);
}

int TLayoutIndex::LineOfWord(const QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows, int Word)
{
    EnsureBuilt(Lines, Rows);
    if (!m_ordered) {
        for (int i = 0; i < Lines.size(); ++i)
            if (Lines[i].FirstWord >= 0 && Word >= Lines[i].FirstWord && Word <= Lines[i].LastWord)
                return i;
        return -1;
    }
    // The last line with words starting at or before Word.
    const auto after = std::upper_bound(m_wordLines.begin(), m_wordLines.end(), Word,
                                        [&](int word, int line) { return word < Lines[line].FirstWord; });
    if (after == m_wordLines.begin())
        return -1;
    const int line = *(after - 1);
    // Word may fall between two lines: with 0..4 and 7..9, word 5 lands on the first line and
    // gives -1.
    return Word <= Lines[line].LastWord ? line : -1;
}

int TLayoutIndex::RowOfLine(const QList<TBWLineData>& Lines, const QList<TBWLineXRef>& Rows, int Line)
{
    EnsureBuilt(Lines, Rows);
    if (Line < 0 || Line >= int(m_rowOfLine.size()))
        return -1;
    int row = m_rowOfLine[Line];
    if (row >= 0 && (Rows[row].Kind != rkLine || Rows[row].Line != Line)) {
        // The rows were rearranged in place since the index was built.
        Rebuild(Lines, Rows);
        row = m_rowOfLine[Line];
    }
    return row;
}
