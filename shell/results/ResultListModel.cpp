/*
 * Holds the rows of the result list and serves them to the view as a table. Rows come in through
 * AppendRows; a caller changes one in place through MutableRow and then reports it with
 * RowsChanged, without which the view would not know. Definitions and hints are not stored but
 * asked of the dictionary each time, so they follow its present state and the language options.
 * Sorting reorders the rows and carries the selection along.
 */
#include "shell/results/ResultListModel.h"

#include <algorithm>
#include <numeric>

#include "dictionary/DictionaryClass.h"
#include "foundation/settings/Options.h"
#include "foundation/text/TextConvert.h"
#include "shell/results/ResultColumns.h"

// Moving entry 5 to 9 turns 5 into 9 and 6 to 9 into 5 to 8. Deleting 5 passes -1 as newEntry: 5
// becomes -1 and each higher number drops by one. The negative ids of characters without an entry
// stay.
int RenumberedEntryId(int id, int oldEntry, int newEntry)
{
    if (id == oldEntry)
        return newEntry;
    if ((oldEntry >= 0 && oldEntry <= id && id <= newEntry) || (newEntry == -1 && id > oldEntry))
        return id - 1;
    return id;
}

QString MainDefinitionsOfRow(const TResultRow& row)
{
    QString text;
    GetDictionary()->GetDefinitions(row.Id, GetOptions()->DefsMainLangID, text);
    // Trimmed, so definitions of nothing but blanks count as none for callers that test for an
    // empty text.
    return TrimBlanksAndControls(text);
}

QString ResultRowHint(const TResultRow& row)
{
    TBWOptions* options = GetOptions();
    TDictionary* dictionary = GetDictionary();
    const QChar cr(13);
    QString defs;
    dictionary->ComposeDefinitions(row.Id, options->DefsMainLangID, defs, -1, options->DisplayLanguages == 1, 999,
                                   false);
    QString rom = row.Rom;
    rom.remove(QChar(0x1F));   // the reading's syllable marks
    QString hint = row.Chars + cr + rom + cr + (defs.isEmpty() ? QStringLiteral("-") : defs);
    // The second language is added only if the options show more than one and the dictionary has
    // one.
    if (options->DisplayLanguages > 1 && dictionary->Languages.size() > 1) {
        QString sub;
        dictionary->GetDefinitions(row.Id, options->DefsSubLangID, sub);
        sub = TrimBlanksAndControls(sub);
        if (!sub.isEmpty()) {
            // The name is the part before "=": "English=x" gives "[English]". Without "=" the
            // position is -1, and left(-1) returns the whole line.
            const QString& line = dictionary->Languages[1];
            hint += cr;
            hint += QStringLiteral("[%1] %2").arg(line.left(line.indexOf(u'=')), sub);
        }
    }
    return hint;
}

TResultListModel::TResultListModel(QObject* parent) : QAbstractTableModel(parent) {}

int TResultListModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent, which is a cell, gets 0.
    return parent.isValid() ? 0 : int(m_rows.size());
}

int TResultListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ResultColumnCount;
}

QVariant TResultListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::ToolTipRole) {
        const TResultRow* row = Row(index.row());
        return row ? QVariant(ResultRowHint(*row)) : QVariant();
    }
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return Value(index.row(), index.column());
}

const TResultRow* TResultListModel::Row(int row) const
{
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

// The pointer holds only until rows are added, removed or sorted.
TResultRow* TResultListModel::MutableRow(int row)
{
    return row >= 0 && row < m_rows.size() ? &m_rows[row] : nullptr;
}

QVariant TResultListModel::Value(int row, int column) const
{
    const TResultRow* r = Row(row);
    if (!r)
        return {};
    switch (column) {
    case col_ID:
        return r->Id;
    case col_Chars:
        return r->Chars;
    case col_Rom:
        return r->Rom;
    case colDef1:
        return MainDefinitionsOfRow(*r);
    case col_Main:
        return r->Main;
    case colSortValue:
        return r->SortValue;
    case col_DefID:
        return r->DefId;
    case col_DefText:
        return r->DefText;
    default:
        return {};
    }
}

void TResultListModel::AppendRows(const QList<TResultRow>& rows)
{
    if (rows.isEmpty())
        return;
    // Qt wants the last row inclusive: two rows added to three are rows 3 to 4. An empty list
    // would end before it starts, hence the return above.
    beginInsertRows({}, int(m_rows.size()), int(m_rows.size() + rows.size() - 1));
    m_rows.append(rows);
    endInsertRows();
}

void TResultListModel::RemoveRow(int row)
{
    if (row < 0 || row >= m_rows.size())
        return;
    beginRemoveRows({}, row, row);
    m_rows.removeAt(row);
    endRemoveRows();
}

void TResultListModel::Clear()
{
    if (m_rows.isEmpty())
        return;
    beginResetModel();
    m_rows.clear();
    endResetModel();
}

void TResultListModel::RowsChanged(int first, int last)
{
    // Clamping lets callers pass 0 to Count() - 1 on an empty list: the range is then 0 to -1 and
    // no signal goes out.
    first = qMax(first, 0);
    last = qMin(last, int(m_rows.size()) - 1);
    if (first <= last)
        Q_EMIT dataChanged(index(first, 0), index(last, ResultColumnCount - 1));
}

void TResultListModel::SortBySortValue()
{
    Q_EMIT layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Row numbers are sorted first and the rows moved afterwards, as the comparison reads m_rows.
    // Sort values 30, 10, 20 give order 1, 2, 0 and newRowOf 2, 0, 1. Equal values keep their
    // order.
    QList<int> order(m_rows.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [this](int a, int b) { return m_rows[a].SortValue < m_rows[b].SortValue; });
    QList<TResultRow> sorted;
    sorted.reserve(m_rows.size());
    QList<int> newRowOf(m_rows.size());
    for (int i = 0; i < order.size(); ++i) {
        sorted.append(std::move(m_rows[order[i]]));
        newRowOf[order[i]] = i;
    }
    m_rows = std::move(sorted);
    // The selection follows its rows.
    const QModelIndexList before = persistentIndexList();
    QModelIndexList after;
    // Runs after m_rows is back in place, because index() checks the row against rowCount().
    for (const QModelIndex& index : before)
        after.append(index.isValid() ? this->index(newRowOf[index.row()], index.column()) : index);
    changePersistentIndexList(before, after);
    Q_EMIT layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
