/*
 * Stores a table in memory by column and walks its rows through a cursor, in append order or in
 * the order of a chosen index. The cursor m_position counts places in the current order, and
 * RecordAtPosition turns it into the record number that the cell methods take. Changes to cells
 * and rows call RowsChanged, and CurrentIndex rebuilds an outdated index at its next use, so many
 * changes in a row cost one sort. The row filter works apart from the indexes: SkipHiddenRows
 * steps over hidden rows whenever the cursor is moved.
 */
#include "platform/tables/MemTable.h"

#include <algorithm>
#include <climits>

namespace {

// Booleans are read from the forms a text block may carry them in.
bool ParseBoolean(const QString& text, qint64& value)
{
    // The words match in any case. Any other text, "yes" or "2" for example, is refused and leaves
    // value alone.
    if (text.compare(u"true", Qt::CaseInsensitive) == 0 || text == u"1") {
        value = 1;
        return true;
    }
    if (text.compare(u"false", Qt::CaseInsensitive) == 0 || text == u"0") {
        value = 0;
        return true;
    }
    return false;
}

bool InRange(TMemFieldType type, qint64 value)
{
    // A word takes 0 to 65535, so 65536 and -1 are refused. Types not listed accept any 64-bit
    // value.
    switch (type) {
    case ftInteger: return value >= INT_MIN && value <= INT_MAX;
    case ftWord: return value >= 0 && value <= 0xFFFF;
    default: return true;
    }
}

// Compares instead of subtracting, as a difference could overflow or lose its sign when cut to
// int.
int CompareNumbers(qint64 a, qint64 b) { return a < b ? -1 : (a > b ? 1 : 0); }

}  // namespace

TMemTable::TMemTable() = default;
TMemTable::~TMemTable() = default;

int TMemTable::AddField(const QString& name, TMemFieldType type, int size)
{
    // Fields and columns run in parallel: a field number is a position in both lists.
    m_fields.append({name, type, size});
    TColumn column;
    column.IsText = type == ftWideString || type == ftString;
    if (column.IsText)
        column.Texts.resize(m_recordCount);
    else {
        // Records that already exist get a null cell in the new column, so every column is as long
        // as the table.
        column.Numbers.resize(m_recordCount);
        column.Null.fill(true, m_recordCount);
    }
    m_columns.push_back(std::move(column));
    RowsChanged();
    return FieldCount() - 1;
}

int TMemTable::FieldNo(const QString& name) const
{
    // Case is ignored, and of two fields with the same name the first is found.
    for (int i = 0; i < FieldCount(); ++i) {
        if (m_fields[i].Name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

TMemField TMemTable::Field(int field) const
{
    return m_fields.value(field);
}

bool TMemTable::AddIndex(const QString& name, const QString& fields, int options)
{
    // Index names are unique regardless of case, because FindIndex compares them that way.
    if (name.isEmpty() || FindIndex(name))
        return false;
    QList<int> numbers;
    // Field names are separated by semicolons and may have blanks around them, as in "Name; Year".
    // One unknown name rejects the index before anything is stored.
    for (const QString& fieldName : fields.split(u';')) {
        const int field = FieldNo(fieldName.trimmed());
        if (field < 0)
            return false;
        numbers.append(field);
    }
    // Nothing is sorted yet; the index is built when it is first used or by UpdateIndexes.
    m_indexes.push_back(std::make_unique<TMemIndex>(name, numbers, options));
    return true;
}

bool TMemTable::SetIndexFilter(const QString& indexName, const TMemRowFilter& filter)
{
    TMemIndex* index = FindIndex(indexName);
    if (index)
        index->SetFilter(filter);
    return index != nullptr;
}

void TMemTable::EmptyTable()
{
    // Only the kind of each column survives. Fields, indexes and filters stay defined for the next
    // load.
    for (TColumn& column : m_columns)
        column = TColumn{column.IsText, {}, {}, {}};
    m_recordCount = 0;
    m_position = 0;
    RowsChanged();
}

int TMemTable::Append()
{
    for (int field = 0; field < FieldCount(); ++field) {
        TColumn& column = m_columns[field];
        // New cells start out null: an empty string in a text column, a set null flag in a number
        // column.
        if (IsTextField(field))
            column.Texts.append(QString());
        else {
            column.Numbers.append(0);
            column.Null.append(true);
        }
    }
    RowsChanged();
    // Returns the number of the new record, which is the count before it is raised.
    return m_recordCount++;
}

bool TMemTable::SetFieldText(int record, int field, const QString& text)
{
    if (!ValidCell(record, field))
        return false;
    RowsChanged();
    const TMemField& def = m_fields[field];
    if (IsTextField(field)) {
        // A size above 0 cuts the text to that many UTF-16 units; 0 leaves its length free.
        m_columns[field].Texts[record] = def.Size > 0 ? text.left(def.Size) : text;
        return true;
    }
    // Cleared before parsing, so text that cannot be read or is out of range leaves the field
    // null, not with its old value. Empty text counts as success and means null.
    ClearField(record, field);
    if (text.isEmpty())
        return true;
    bool ok = false;
    qint64 value = 0;
    if (def.Type == ftBoolean)
        ok = ParseBoolean(text, value);
    else
        value = text.toLongLong(&ok);
    return ok && SetFieldInteger(record, field, value);
}

bool TMemTable::SetFieldInteger(int record, int field, qint64 value)
{
    if (!ValidCell(record, field))
        return false;
    RowsChanged();
    TColumn& column = m_columns[field];
    if (IsTextField(field)) {
        // Text columns take the decimal form, so a number can be written to a field of either
        // kind.
        column.Texts[record] = QString::number(value);
        return true;
    }
    const TMemFieldType type = m_fields[field].Type;
    // A refused value leaves the cell as it was.
    if (!InRange(type, value))
        return false;
    // Booleans are stored as 0 or 1, so 5 becomes 1 and all true cells compare equal.
    column.Numbers[record] = type == ftBoolean ? qint64(value != 0) : value;
    column.Null[record] = false;
    return true;
}

void TMemTable::ClearField(int record, int field)
{
    if (!ValidCell(record, field))
        return;
    RowsChanged();
    TColumn& column = m_columns[field];
    if (IsTextField(field))
        column.Texts[record].clear();
    else {
        column.Numbers[record] = 0;
        column.Null[record] = true;
    }
}

bool TMemTable::FieldIsNull(int record, int field) const
{
    // A cell that does not exist reads as null. The other readers ask here first, so they give an
    // empty value for record -1 or an unknown field instead of indexing out of bounds.
    if (!ValidCell(record, field))
        return true;
    const TColumn& column = m_columns[field];
    // Text columns have no null flag; an empty text is their null.
    return IsTextField(field) ? column.Texts[record].isEmpty() : column.Null[record];
}

QString TMemTable::FieldText(int record, int field) const
{
    if (FieldIsNull(record, field))
        return QString();
    if (IsTextField(field))
        return m_columns[field].Texts[record];
    const qint64 value = m_columns[field].Numbers[record];
    if (m_fields[field].Type == ftBoolean)
        return value ? QStringLiteral("True") : QStringLiteral("False");
    return QString::number(value);
}

qint64 TMemTable::FieldInteger(int record, int field) const
{
    if (FieldIsNull(record, field))
        return 0;
    // Text that is not a whole number reads as 0.
    if (IsTextField(field))
        return m_columns[field].Texts[record].toLongLong();
    return m_columns[field].Numbers[record];
}

void TMemTable::UpdateIndexes()
{
    // Sorts outdated indexes now rather than at their first use.
    for (auto& index : m_indexes) {
        if (index->Dirty(*this))
            index->Build(*this);
    }
}

void TMemTable::SetFilter(const TMemRowFilter& filter)
{
    // The cursor does not move. A current row that the new filter hides stays current until the
    // next navigation call.
    m_filter = filter;
}

void TMemTable::SetFiltered(bool filtered)
{
    m_filtered = filtered;
}

bool TMemTable::SetIndexName(const QString& name)
{
    // An empty name returns to append order.
    if (name.isEmpty())
        m_currentIndex = -1;
    else {
        TMemIndex* index = FindIndex(name);
        // An unknown name changes neither the order nor the position.
        if (!index)
            return false;
        for (int i = 0; i < int(m_indexes.size()); ++i) {
            if (m_indexes[i].get() == index)
                m_currentIndex = i;
        }
    }
    // A position means a different row in each order, so the cursor starts again at the first
    // visible row.
    First();
    return true;
}

QString TMemTable::IndexName() const
{
    return m_currentIndex < 0 ? QString() : m_indexes[m_currentIndex]->Name();
}

bool TMemTable::First()
{
    m_position = 0;
    return SkipHiddenRows();
}

bool TMemTable::Next()
{
    // At the end the cursor stays put, so further calls keep returning false.
    if (!Eof())
        ++m_position;
    return SkipHiddenRows();
}

bool TMemTable::Eof() const
{
    // Looks at the position alone; the hidden rows were already stepped over when the cursor
    // moved.
    return m_position >= PositionCount();
}

int TMemTable::CurrentRecord() const
{
    return Eof() ? -1 : RecordAtPosition(m_position);
}

bool TMemTable::FindKey(const QVariantList& key)
{
    // FindNearest may stop at a greater key, or at one reached by skipping hidden rows, so the key
    // is checked again. With keys 3 and 5, a search for 4 stops at 5 and fails here.
    if (FindNearest(key) && KeyEquals(key))
        return true;
    // A failed search leaves the cursor at the end, not on the nearest row.
    m_position = PositionCount();
    return false;
}

bool TMemTable::FindNearest(const QVariantList& key)
{
    const TMemIndex* index = CurrentIndex();
    // Searching needs a sort order; without a current index it fails and moves to the end.
    if (!index) {
        m_position = PositionCount();
        return false;
    }
    m_position = index->LowerBound(*this, key);
    return SkipHiddenRows();
}

bool TMemTable::KeyEquals(const QVariantList& key) const
{
    const TMemIndex* index = CurrentIndex();
    return index && !Eof() && index->CompareKey(*this, CurrentRecord(), key) == 0;
}

QString TMemTable::AsString(const QString& field) const
{
    // At the end the record is -1 and an unknown field gives -1 too; both read as null, here as an
    // empty text.
    return FieldText(CurrentRecord(), FieldNo(field));
}

int TMemTable::AsInteger(const QString& field) const
{
    return int(FieldInteger(CurrentRecord(), FieldNo(field)));
}

bool TMemTable::AsBoolean(const QString& field) const
{
    return FieldInteger(CurrentRecord(), FieldNo(field)) != 0;
}

bool TMemTable::IsNull(const QString& field) const
{
    return FieldIsNull(CurrentRecord(), FieldNo(field));
}

// Empty fields sort before every value.
int TMemTable::CompareCells(int field, int a, int b, Qt::CaseSensitivity cs) const
{
    const TColumn& column = m_columns[field];
    if (column.IsText)
        return column.Texts[a].compare(column.Texts[b], cs);
    // With a null and b not, this gives 0 - 1 = -1, so a comes first; two nulls give 0 and count
    // as equal.
    if (column.Null[a] || column.Null[b])
        return int(column.Null[b]) - int(column.Null[a]);
    return CompareNumbers(column.Numbers[a], column.Numbers[b]);
}

int TMemTable::CompareCellToValue(int field, int record, const QVariant& value, Qt::CaseSensitivity cs) const
{
    const TColumn& column = m_columns[field];
    if (column.IsText)
        return column.Texts[record].compare(value.toString(), cs);
    // The same order as in CompareCells, with nulls first. The two must agree, because LowerBound
    // searches by this comparison what the other one sorted.
    const bool valueNull = value.isNull();
    if (column.Null[record] || valueNull)
        return int(valueNull) - int(column.Null[record]);
    return CompareNumbers(column.Numbers[record], value.toLongLong());
}

bool TMemTable::ValidCell(int record, int field) const
{
    return record >= 0 && record < m_recordCount && field >= 0 && field < FieldCount();
}

bool TMemTable::IsTextField(int field) const
{
    return m_columns[field].IsText;
}

TMemIndex* TMemTable::FindIndex(const QString& name) const
{
    for (const auto& index : m_indexes) {
        if (index->Name().compare(name, Qt::CaseInsensitive) == 0)
            return index.get();
    }
    return nullptr;
}

// The current index, brought up to date first: readers may use it right
// after rows were added.
TMemIndex* TMemTable::CurrentIndex() const
{
    if (m_currentIndex < 0)
        return nullptr;
    TMemIndex* index = m_indexes[m_currentIndex].get();
    // Const readers get here as well: the index is owned through a pointer and can be rebuilt
    // without changing the table's own members.
    if (index->Dirty(*this))
        index->Build(*this);
    return index;
}

int TMemTable::PositionCount() const
{
    const TMemIndex* index = CurrentIndex();
    // An index with a filter or unique keys can hold fewer rows than the table.
    return index ? index->Count() : m_recordCount;
}

int TMemTable::RecordAtPosition(int position) const
{
    const TMemIndex* index = CurrentIndex();
    // In append order the position is the record number.
    return index ? index->RecordAt(position) : position;
}

bool TMemTable::SkipHiddenRows()
{
    const int count = PositionCount();
    // The order may have become shorter since the last move, so the position is first brought into
    // 0 to count.
    m_position = std::min(std::max(m_position, 0), count);
    if (m_filtered && m_filter) {
        // The filter is given record numbers, not positions. If every remaining row is hidden, the
        // cursor ends at count, which is Eof.
        while (m_position < count && !m_filter(*this, RecordAtPosition(m_position)))
            ++m_position;
    }
    return m_position < count;
}
