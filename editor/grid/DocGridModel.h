#pragma once
// The word grid's rows over the current document: one row per word, or
// per distinct word form, each carrying the number of the word it shows
// (column 0). The cells are read from the document whenever the view asks
// (the model copies no texts); the dictionary is never looked up here.
#include <QAbstractTableModel>
#include <QFont>
#include <QHash>
#include <QList>

#include "editor/grid/GridState.h"

class TDocGridModel : public QAbstractTableModel {
    Q_OBJECT
public:
    // What the delegate asks of a cell besides its text and font.
    enum TRole {
        // The word's paragraph ends in this row: a rule under the cell.
        ParagraphEndRole = Qt::UserRole + 1,
        // The dictionary offers choices for this cell: its arrow shows.
        ChoicesRole,
        // A cell of the lock column: whether the word is locked.
        LockRole,
    };

    TDocGridModel(const TDocGridState& State, QObject* Parent = nullptr);

    // New rows: row r shows the word whose number (from 1) is Numbers[r];
    // WordCount words can be shown.
    void SetRows(const QList<int>& Numbers, int WordCount);
    // The columns after the document's scripts, schemes or languages
    // changed.
    void SetColumnCount(int Count);
    int Number(int Row) const { return Row >= 0 && Row < m_numbers.size() ? m_numbers[Row] : 0; }
    const QList<int>& Numbers() const { return m_numbers; }
    // The row that shows word Word (an index), -1 when none does.
    int RowOfWord(int Word) const { return Word >= 0 && Word < m_rowOfWord.size() ? m_rowOfWord[Word] : -1; }
    // The word of a row: its number less one, -1 when that is no word.
    int WordOfRow(int Row) const;
    // Every cell may show something else now: the view repaints.
    void CellsChanged();

    int rowCount(const QModelIndex& Parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& Parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& Index, int Role = Qt::DisplayRole) const override;
    QVariant headerData(int Section, Qt::Orientation Orientation, int Role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& Index) const override;

private:
    QVariant CellFont(int Column, int Word) const;

    const TDocGridState& m_state;
    QList<int> m_numbers;
    QList<int> m_rowOfWord;
    int m_columns = 0;
    // One font per face: the view asks for a font per cell it paints.
    mutable QHash<QString, QFont> m_fonts;
};
