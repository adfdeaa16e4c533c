#pragma once
// The undo history of a document: whole-document snapshots in the file
// form, the one that matches the document now, and whether undo is on.
#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

// One snapshot: when it was taken and the document's file lines. The lines
// are kept in compressed blocks (a document's text shrinks to a fraction)
// and given back on demand. Snapshots taken one after the other differ in
// a few lines: a block of lines that the snapshot before held already is
// shared with it, not packed again.
class TRestorePoint {
public:
    TRestorePoint(const QList<QByteArray>& PackedBlocks, const QDateTime& Created);

    QDateTime CreationTime;
    QStringList GetLines() const;
    // The lines joined by carriage returns.
    QString GetText() const;
    bool IsEmpty() const { return m_blocks.isEmpty(); }
    // The packed size, the blocks shared with other snapshots included.
    qsizetype PackedSize() const;
    const QList<QByteArray>& PackedBlocks() const { return m_blocks; }

private:
    QList<QByteArray> m_blocks;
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
    // The memory the packed snapshots hold, each shared block counted once.
    qsizetype PackedBytes() const;

private:
    // The blocks of the last snapshot made: their text, to find the blocks
    // a new snapshot repeats, and their packed form, which it then shares.
    struct TBlock {
        QByteArray Text;
        QByteArray Packed;
    };
    QList<QByteArray> PackBlocks(const QStringList& Lines);

    QList<std::shared_ptr<TRestorePoint>> m_items;
    int m_current = -1;
    bool m_enabled = false;
    QList<TBlock> m_lastBlocks;
    QHash<size_t, qsizetype> m_lastBlockOf;   // by the hash of the text
};
