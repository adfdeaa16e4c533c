#pragma once
// The undo history of a document: whole-document snapshots in the file
// form, the one that matches the document now, and whether undo is on.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// One snapshot: when it was taken and the document's file lines. The lines
// are kept compressed (a document's text shrinks to a fraction) and given
// back on demand.
class TRestorePoint {
public:
    TRestorePoint(const QStringList& Lines, const QDateTime& Created);

    QDateTime CreationTime;
    QStringList GetLines() const;
    // The lines joined by carriage returns.
    QString GetText() const;
    bool IsEmpty() const { return m_packed.isEmpty(); }
    qsizetype PackedSize() const { return m_packed.size(); }

private:
    QByteArray m_packed;
};

class TRestorePoints {
public:
    int Count() const { return int(m_items.size()); }
    int CurrentIndex() const { return m_current; }
    bool Enabled() const { return m_enabled; }

    // Drops the redo branch (the snapshots after the current one), appends
    // the lines stamped with the current time and makes them current. No
    // lines: nothing happens.
    void Add(const QStringList& Lines);
    // nullptr outside 0..Count-1.
    const TRestorePoint* GetItem(int Index) const;
    void SetCurrent(int Index) { m_current = Index; }
    // A change of the flag empties the history.
    void SetEnabled(bool On);
    // Keeps only the current snapshot (when keepCurrent and there is one)
    // or none; the current index follows.
    void Clear(bool keepCurrent);

private:
    QList<std::shared_ptr<TRestorePoint>> m_items;
    int m_current = -1;
    bool m_enabled = false;
};
