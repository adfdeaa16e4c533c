#pragma once
// One named sort order of a memory table's rows (see MemTable.h).
#include <QList>
#include <QString>
#include <QVariant>
#include <functional>

class TMemTable;

// Says whether a row (by record number) takes part: the table's row filter
// hides rows from navigation, an index filter keeps rows out of one index.
using TMemRowFilter = std::function<bool(const TMemTable& table, int record)>;

// Index options, combined with '|'.
enum TMemIndexOption { ixDefault = 0, ixUnique = 1, ixCaseInsensitive = 2 };

// The rows of a table sorted by one or more fields, ties in append order.
// Case-insensitive indexes compare their text fields without regard to
// case. A unique index holds only the first row appended of each key.
// The index is rebuilt as a whole when it is used after the rows changed,
// so a bulk load pays for one sort per index.
class TMemIndex {
public:
    TMemIndex(const QString& name, const QList<int>& fields, int options);

    const QString& Name() const { return m_name; }
    const QList<int>& Fields() const { return m_fields; }
    bool Unique() const { return m_options & ixUnique; }
    Qt::CaseSensitivity CaseSensitivity() const;

    void SetFilter(const TMemRowFilter& filter);
    // The index is up to date while the table's row version is the one it
    // was built for.
    bool Dirty(const TMemTable& table) const;
    void Build(const TMemTable& table);

    int Count() const { return int(m_records.size()); }
    int RecordAt(int position) const { return m_records.value(position, -1); }

    // Compares a row with a key of up to as many values as the index has
    // fields; only the leading fields the key covers count.
    int CompareKey(const TMemTable& table, int record, const QVariantList& key) const;
    // The first position whose row is not below the key (Count when none).
    int LowerBound(const TMemTable& table, const QVariantList& key) const;

private:
    int CompareRows(const TMemTable& table, int a, int b) const;
    void DropDuplicateKeys(const TMemTable& table);

    QString m_name;
    QList<int> m_fields;
    int m_options;
    TMemRowFilter m_filter;
    QList<int> m_records;
    qint64 m_builtVersion = -1;
};
