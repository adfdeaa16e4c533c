#pragma once
// The undo history of a document: snapshots of its file form, the one that
// matches the document now, and whether undo is on.
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <memory>

#include "document/undo/FormBlocks.h"
#include "document/undo/FormCache.h"

// A selection an undo or redo step puts back: the first and last word and
// the caret mode.
struct TUndoSelection {
    int First = 0;
    int Last = 0;
    quint8 CaretMode = 0;
};

// One snapshot: when it was taken and the document's file lines, as the
// header lines and the word lines in blocks. Snapshots taken one after the
// other share the blocks (and the runs of blocks) an edit left alone, so a
// snapshot costs the lines the edit changed.
class TRestorePoint {
public:
    TRestorePoint(const QStringList& Header, const TFormBlocks& Blocks, const QDateTime& Created);

    QDateTime CreationTime;
    // The selection the edit that led to this snapshot started from (undo
    // of that edit puts it back) and the one it ended with (redo puts it
    // back).
    TUndoSelection SelectionBefore;
    TUndoSelection SelectionAfter;
    QStringList GetLines() const;
    // The lines joined by carriage returns.
    QString GetText() const;
    bool IsEmpty() const { return m_header.isEmpty() && m_blocks.IsEmpty(); }
    const QStringList& Header() const { return m_header; }
    const TFormBlocks& Blocks() const { return m_blocks; }
    // The size of the word lines, the blocks shared with other snapshots
    // included.
    qsizetype PackedSize() const;
    QList<QByteArray> PackedBlocks() const { return m_blocks.Flat(); }

private:
    QStringList m_header;
    TFormBlocks m_blocks;
};

class TRestorePoints {
public:
    int Count() const { return int(m_items.size()); }
    int CurrentIndex() const { return m_current; }
    bool Enabled() const { return m_enabled; }

    // Drops the redo branch (the snapshots after the current one), appends
    // the lines stamped with the current time and makes them current. No
    // lines: nothing happens. The snapshot's selections are word 0.
    void Add(const QStringList& Lines);
    // The same with the lines in their parts and the edit's selections.
    void Add(const QStringList& Header, const TFormBlocks& Blocks, const TUndoSelection& Before = {},
             const TUndoSelection& After = {});
    // nullptr outside 0..Count-1.
    const TRestorePoint* GetItem(int Index) const;
    void SetCurrent(int Index) { m_current = Index; }
    // A change of the flag empties the history.
    void SetEnabled(bool On);
    // Keeps only the current snapshot (when keepCurrent and there is one)
    // or none; the current index follows.
    void Clear(bool keepCurrent);
    // The memory the word lines of the snapshots hold, each shared block
    // counted once.
    qsizetype PackedBytes() const;
    // The document's file form as the last snapshot or undo left it.
    TFormCache& Form() { return m_form; }

private:
    QList<std::shared_ptr<TRestorePoint>> m_items;
    int m_current = -1;
    bool m_enabled = false;
    TFormCache m_form;
};
