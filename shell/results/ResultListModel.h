#pragma once
// The rows of the result list sgChinWords: one dictionary entry (or a
// character or word the dictionary lacks) per row, with the columns of
// ResultColumns.h. colDef1 and the row hint are computed from the
// dictionary when asked for; the other columns are stored.
#include <QAbstractTableModel>
#include <QList>
#include <QString>

#include "shell/results/ResultSenses.h"

struct TResultRow {
    int Id = 0;            // col_ID
    QString Chars;         // col_Chars
    QString Rom;           // col_Rom
    QString Main;          // col_Main: the rendered row
    int SortValue = 0;     // colSortValue
    int DefId = 0;         // col_DefID
    QString DefText;       // col_DefText
    // The definitions the row offers for insertion, and the user's choice
    // among them; empty unless the row shows them as links.
    TResultSenses Senses;
};

class TResultListModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit TResultListModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    int Count() const { return int(m_rows.size()); }
    // The row; nullptr out of range.
    const TResultRow* Row(int row) const;
    TResultRow* MutableRow(int row);
    // A column's value as the grid holds it (numbers as int, texts as
    // QString); an invalid QVariant out of range.
    QVariant Value(int row, int column) const;

    // Adds the rows after the existing ones in one change.
    void AppendRows(const QList<TResultRow>& rows);
    // Removes one row; nothing out of range.
    void RemoveRow(int row);
    void Clear();
    // Tells the view that the rows changed (after MutableRow edits).
    void RowsChanged(int first, int last);
    // std::stable_sort by colSortValue, ascending.
    void SortBySortValue();

private:
    QList<TResultRow> m_rows;
};

// The number an entry id takes when the entry oldEntry is stored again as
// newEntry (the entries between them moving down by one), or deleted
// (newEntry -1, the entries after it moving down); other ids stay.
int RenumberedEntryId(int id, int oldEntry, int newEntry);

// colDef1: the definitions of the main definition language, leading and
// trailing blanks and control characters removed; empty for an id that is
// not an entry.
QString MainDefinitionsOfRow(const TResultRow& row);
// The row hint: headword, reading and definitions separated by lone
// carriage returns, with the second language when two are displayed.
QString ResultRowHint(const TResultRow& row);
