/*
 * Serves the grid's cells to Qt's views by turning a row into a word index and reading that word
 * from the current document at the moment of the request. SetRows stores the row-to-number list
 * and builds its inverse, which RowOfWord reads; WordOfRow goes the other way. Texts, titles and
 * choices come from the GridCells and GridColumns functions, steered by the shared grid state.
 * Changes of shape go out as model resets, changes of content through CellsChanged.
 */
#include "editor/grid/DocGridModel.h"

#include "document/BWDocuments.h"
#include "editor/grid/GridCells.h"
#include "editor/grid/GridColumns.h"

namespace {

// The word cells' size in points; the face is the word's own.
constexpr int CellFontSize = 14;

}  // namespace

// State is kept by reference, so it must outlive the model, and changes made to it show at the
// next request.
TDocGridModel::TDocGridModel(const TDocGridState& State, QObject* Parent) : QAbstractTableModel(Parent), m_state(State)
{
}

void TDocGridModel::SetRows(const QList<int>& Numbers, int WordCount)
{
    beginResetModel();
    m_numbers = Numbers;
    // Words without a row stay at -1. Numbers {3, 1} with WordCount 3 give {1, -1, 0}; if a number
    // comes twice, the later row wins.
    m_rowOfWord.fill(-1, WordCount);
    for (int row = 0; row < m_numbers.size(); ++row)
        if (m_numbers[row] >= 1 && m_numbers[row] <= WordCount)
            m_rowOfWord[m_numbers[row] - 1] = row;
    endResetModel();
}

void TDocGridModel::SetColumnCount(int Count)
{
    // DocGridProxy answers this reset by dropping its order and mask, so a sort or filter has to
    // be set again afterwards.
    beginResetModel();
    m_columns = Count;
    endResetModel();
}

int TDocGridModel::WordOfRow(int Row) const
{
    // Number gives 0 for a row out of range, which fails the test below and ends as -1.
    const int number = Number(Row);
    return number >= 1 && number <= m_rowOfWord.size() ? number - 1 : -1;
}

void TDocGridModel::CellsChanged()
{
    if (!m_numbers.isEmpty() && m_columns > 0)
        Q_EMIT dataChanged(index(0, 0), index(int(m_numbers.size()) - 1, m_columns - 1));
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
}

int TDocGridModel::rowCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : int(m_numbers.size());
}

int TDocGridModel::columnCount(const QModelIndex& Parent) const
{
    return Parent.isValid() ? 0 : m_columns;
}

QVariant TDocGridModel::data(const QModelIndex& Index, int Role) const
{
    const int word = WordOfRow(Index.row());
    const TBWDocument& doc = *GetCurrentDocument();
    // The row tables date from the last SetRows while the document is read live, so the index is
    // checked against its present word count before the cases below dereference the word.
    if (word < 0 || word >= doc.Words.Count())
        return QVariant();
    const int column = Index.column();
    switch (Role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        return GridCellText(doc, m_state, column, word, false);
    case Qt::FontRole:
        return CellFont(column, word);
    case Qt::TextAlignmentRole:
        return column == m_state.GridColExtra ? int(Qt::AlignCenter) : int(Qt::AlignLeft | Qt::AlignVCenter);
    case ParagraphEndRole:
        return doc.Words.GetItem(word)->Data.EndParagraph;
    case ChoicesRole:
        return GridCellHasChoices(doc, m_state, column, word);
    // Outside the lock column the answer is an invalid QVariant, which differs from false, the
    // answer for an unlocked word.
    case LockRole:
        if (column == m_state.GridColExtra && m_state.GridLockColumn())
            return doc.Words.GetItem(word)->Data.Locked;
        return QVariant();
    default:
        return QVariant();
    }
}

QVariant TDocGridModel::CellFont(int Column, int Word) const
{
    const QString face = GridCellFontFace(*GetCurrentDocument(), m_state, Column, Word);
    if (face.isEmpty())
        return QVariant();
    // QFont objects are kept by face because this runs for each font request; the cache is mutable
    // since data() is const.
    auto it = m_fonts.constFind(face);
    if (it == m_fonts.cend())
        it = m_fonts.insert(face, QFont(face, CellFontSize));
    return it.value();
}

QVariant TDocGridModel::headerData(int Section, Qt::Orientation Orientation, int Role) const
{
    if (Orientation == Qt::Vertical)
        return Role == Qt::DisplayRole ? QVariant(Number(Section)) : QVariant();
    const TBWDocument& doc = *GetCurrentDocument();
    if (Role == Qt::DisplayRole)
        return GridColumnTitle(doc, m_state, Section);
    if (Role == Qt::ToolTipRole)
        return GridColumnHint(doc, m_state, Section);
    return QVariant();
}

Qt::ItemFlags TDocGridModel::flags(const QModelIndex& Index) const
{
    if (!Index.isValid())
        return Qt::NoItemFlags;
    Qt::ItemFlags flags = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    const TGridColumnKind kind = m_state.GridColumnKind(Index.column());
    // Besides the number and extra columns, a row whose number names no word stays read-only.
    if (WordOfRow(Index.row()) >= 0 && kind != gckNumber && kind != gckExtra && kind != gckNone)
        flags |= Qt::ItemIsEditable;
    return flags;
}
