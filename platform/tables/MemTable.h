#pragma once
// A small in-memory table: named, typed fields; rows appended field by
// field or in bulk from text; named indexes; a row filter; and a cursor
// that walks the current index ("find the first row with this key, then
// go on while the key stays equal").
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <vector>

#include "platform/tables/MemIndex.h"

// Field types. ftString holds 8-bit text (ASCII readings), ftWideString
// any text; ftWord is a 16-bit unsigned integer, ftInteger 32-bit signed.
enum TMemFieldType { ftWideString, ftString, ftInteger, ftWord, ftBoolean };

struct TMemField {
    QString Name;
    TMemFieldType Type = ftWideString;
    int Size = 0;   // text fields: the most characters kept; 0 = no limit
};

class TMemTable {
public:
    TMemTable();
    ~TMemTable();
    TMemTable(const TMemTable&) = delete;
    TMemTable& operator=(const TMemTable&) = delete;

    // --- Definition ---------------------------------------------------
    int AddField(const QString& name, TMemFieldType type, int size = 0);
    int FieldCount() const { return int(m_fields.size()); }
    int FieldNo(const QString& name) const;   // -1 when there is none
    TMemField Field(int field) const;
    // fields: names separated by ';'. False (and no index) when a name is
    // unknown or the index name is taken.
    bool AddIndex(const QString& name, const QString& fields, int options = ixDefault);
    bool SetIndexFilter(const QString& indexName, const TMemRowFilter& filter);

    // --- Rows ---------------------------------------------------------
    int RecordCount() const { return m_recordCount; }
    void EmptyTable();
    // Appends a row with every field empty; returns its record number.
    int Append();
    // Text into a field, converted to the field's type; text that is not a
    // value of the type leaves the field empty and gives false.
    bool SetFieldText(int record, int field, const QString& text);
    bool SetFieldInteger(int record, int field, qint64 value);
    void ClearField(int record, int field);

    // Empty fields read as "", 0 and false.
    bool FieldIsNull(int record, int field) const;
    QString FieldText(int record, int field) const;
    qint64 FieldInteger(int record, int field) const;

    // Indexes are brought up to date when next used; this does it at once.
    void UpdateIndexes();

    // --- Filter and cursor -------------------------------------------
    // The row filter hides rows from the cursor while Filtered is set.
    void SetFilter(const TMemRowFilter& filter);
    void SetFiltered(bool filtered);
    bool Filtered() const { return m_filtered; }

    // "" walks the rows in append order. Choosing an index moves to its
    // first row. False for an unknown name (the index stays as it was).
    bool SetIndexName(const QString& name);
    QString IndexName() const;

    bool First();
    bool Next();
    bool Eof() const;
    // Record number of the current row, -1 at the end.
    int CurrentRecord() const;

    // Moves to the first row whose leading index fields equal key; false
    // and at the end when there is none. Needs a current index.
    bool FindKey(const QVariantList& key);
    // Moves to the first row whose key is not below key.
    bool FindNearest(const QVariantList& key);
    // The current row's leading index fields equal key (false at the end):
    // "while (table.KeyEquals(key)) { ...; table.Next(); }".
    bool KeyEquals(const QVariantList& key) const;

    // Fields of the current row by name; unknown names and the end read
    // as empty.
    QString AsString(const QString& field) const;
    int AsInteger(const QString& field) const;
    bool AsBoolean(const QString& field) const;
    bool IsNull(const QString& field) const;

    // Used by the indexes: grows with every change of the rows.
    qint64 RowVersion() const { return m_rowVersion; }
    int CompareCells(int field, int a, int b, Qt::CaseSensitivity cs) const;
    int CompareCellToValue(int field, int record, const QVariant& value, Qt::CaseSensitivity cs) const;

private:
    struct TColumn {
        bool IsText = false;
        QList<qint64> Numbers;   // integer and Boolean fields
        QList<bool> Null;
        QStringList Texts;       // text fields (empty = null)
    };

    bool ValidCell(int record, int field) const;
    bool IsTextField(int field) const;
    void RowsChanged() { ++m_rowVersion; }
    TMemIndex* FindIndex(const QString& name) const;
    TMemIndex* CurrentIndex() const;
    int PositionCount() const;
    int RecordAtPosition(int position) const;
    bool SkipHiddenRows();

    QList<TMemField> m_fields;
    std::vector<TColumn> m_columns;
    std::vector<std::unique_ptr<TMemIndex>> m_indexes;
    int m_recordCount = 0;
    qint64 m_rowVersion = 0;
    int m_currentIndex = -1;   // -1: append order
    int m_position = 0;
    TMemRowFilter m_filter;
    bool m_filtered = false;
};
