/*
 * Keeps a sorted list of a table's record numbers, never the rows themselves. Build filters, sorts
 * and, for a unique index, thins the list, then notes the table's row version; Dirty compares that
 * version later. Lookups search the list as it stands, so a changed table needs Build first.
 */
#include "platform/tables/MemIndex.h"

#include <algorithm>

#include "platform/tables/MemTable.h"

TMemIndex::TMemIndex(const QString& name, const QList<int>& fields, int options)
    : m_name(name), m_fields(fields), m_options(options)
{
}

Qt::CaseSensitivity TMemIndex::CaseSensitivity() const
{
    return (m_options & ixCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
}

void TMemIndex::SetFilter(const TMemRowFilter& filter)
{
    m_filter = filter;
    // Forgets the built version, because a new filter changes the contents although no row
    // changed.
    m_builtVersion = -1;
}

bool TMemIndex::Dirty(const TMemTable& table) const
{
    return m_builtVersion != table.RowVersion();
}

void TMemIndex::Build(const TMemTable& table)
{
    m_records.clear();
    m_records.reserve(table.RecordCount());
    for (int record = 0; record < table.RecordCount(); ++record) {
        // Filtered before duplicates are dropped, so a row kept out cannot displace one with the
        // same key.
        if (!m_filter || m_filter(table, record))
            m_records.append(record);
    }
    // Stable, so rows with equal keys keep their append order.
    std::stable_sort(m_records.begin(), m_records.end(),
                     [&](int a, int b) { return CompareRows(table, a, b) < 0; });
    if (Unique())
        DropDuplicateKeys(table);
    m_builtVersion = table.RowVersion();
}

void TMemIndex::DropDuplicateKeys(const TMemTable& table)
{
    // Only neighbours are compared, which is enough after sorting; the stable order makes the
    // survivor the row appended first.
    auto last = std::unique(m_records.begin(), m_records.end(),
                            [&](int a, int b) { return CompareRows(table, a, b) == 0; });
    m_records.erase(last, m_records.end());
}

int TMemIndex::CompareRows(const TMemTable& table, int a, int b) const
{
    for (int field : m_fields) {
        if (const int c = table.CompareCells(field, a, b, CaseSensitivity()))
            return c;
    }
    return 0;
}

int TMemIndex::CompareKey(const TMemTable& table, int record, const QVariantList& key) const
{
    // A key of one value on a two-field index equals every row with that first field.
    const int n = int(std::min(key.size(), m_fields.size()));
    for (int i = 0; i < n; ++i) {
        if (const int c = table.CompareCellToValue(m_fields[i], record, key[i], CaseSensitivity()))
            return c;
    }
    return 0;
}

int TMemIndex::LowerBound(const TMemTable& table, const QVariantList& key) const
{
    // For rows 1, 3, 3, 5 the key 3 gives position 1, 4 gives 3 and 9 gives 4, the count.
    auto it = std::partition_point(m_records.begin(), m_records.end(),
                                   [&](int record) { return CompareKey(table, record, key) < 0; });
    return int(it - m_records.begin());
}
