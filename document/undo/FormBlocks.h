#pragma once
// The word lines of a document's file form as a list of blocks, each the
// UTF-8 lines of a few words, every line followed by LF. The blocks are
// kept in runs of a few hundred, so that a copy of the list (an undo
// snapshot) shares the runs and a change makes a new run only where it
// falls.
#include <QByteArray>
#include <QList>
#include <QStringList>

class TFormBlocks {
public:
    qsizetype Count() const { return m_count; }
    bool IsEmpty() const { return m_count == 0; }
    // Every block in order, each sharing its text with the list.
    QList<QByteArray> Flat() const;
    // Replaces Removed blocks from First on by Added; the runs before and
    // after the change stay shared with the copies of the list.
    void Replace(qsizetype First, qsizetype Removed, const QList<QByteArray>& Added);
    const QList<QList<QByteArray>>& Runs() const { return m_runs; }

private:
    QList<QList<QByteArray>> m_runs;
    qsizetype m_count = 0;
};

// The lines of the blocks, appended to Lines.
void AppendBlockLines(QStringList& Lines, const QList<QByteArray>& Blocks);
