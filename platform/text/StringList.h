#pragma once
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

// A list of texts each carrying an integer (its "object"), with an
// optional sorted state, as the program's list helpers, recent-file list
// and import rows use it. Plain QStringList serves wherever no integer or
// sort rule is attached.
struct TStringItem {
    QString Text;
    qint64 Object = 0;
};

class TStringList {
public:
    using TCompare = std::function<int(const TStringList& list, int i, int j)>;

    int Count() const { return int(m_items.size()); }
    bool IsEmpty() const { return m_items.isEmpty(); }
    void Clear() { m_items.clear(); }

    // Appends (or, while sorted, inserts in order); returns the index.
    int Add(const QString& text, qint64 object = 0);
    void Insert(int index, const QString& text, qint64 object = 0);
    void Delete(int index);

    // Bad indexes read as empty / 0 and are ignored when written.
    QString Strings(int index) const;
    void SetStrings(int index, const QString& text);
    qint64 Objects(int index) const;
    void SetObjects(int index, qint64 object);

    // Sorted lists keep their items in ordinal text order.
    bool Sorted() const { return m_sorted; }
    void SetSorted(bool sorted);

    int IndexOf(const QString& text) const;
    // Returns the former index of each item, in the new order.
    QList<int> CustomSort(const TCompare& compare);

    QStringList Texts() const;
    void SetTexts(const QStringList& texts);

private:
    QList<TStringItem> m_items;
    bool m_sorted = false;
};

// Switches a list's sorted state off for the life of the guard and puts it
// back afterwards (list operations that rewrite items must not reorder them).
class TSortedOffGuard {
public:
    explicit TSortedOffGuard(TStringList& list) : m_list(list), m_wasSorted(list.Sorted()) { list.SetSorted(false); }
    ~TSortedOffGuard() { m_list.SetSorted(m_wasSorted); }
    TSortedOffGuard(const TSortedOffGuard&) = delete;
    TSortedOffGuard& operator=(const TSortedOffGuard&) = delete;

private:
    TStringList& m_list;
    bool m_wasSorted;
};
