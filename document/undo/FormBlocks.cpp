#include "document/undo/FormBlocks.h"

#include <algorithm>

namespace {

// Blocks per run: a snapshot of a book holds a few hundred runs.
constexpr qsizetype RunSize = 256;

} // namespace

QList<QByteArray> TFormBlocks::Flat() const
{
    QList<QByteArray> blocks;
    blocks.reserve(m_count);
    for (const QList<QByteArray>& run : m_runs)
        blocks.append(run);
    return blocks;
}

void TFormBlocks::Replace(qsizetype First, qsizetype Removed, const QList<QByteArray>& Added)
{
    First = std::clamp<qsizetype>(First, 0, m_count);
    Removed = std::clamp<qsizetype>(Removed, 0, m_count - First);
    const qsizetype end = First + Removed;
    // The run that holds First, and the run that holds the first block
    // kept after the removed ones.
    qsizetype first = 0;
    qsizetype firstStart = 0;
    while (first < m_runs.size() && firstStart + m_runs[first].size() <= First)
        firstStart += m_runs[first++].size();
    qsizetype last = first;
    qsizetype lastStart = firstStart;
    while (last < m_runs.size() && lastStart + m_runs[last].size() <= end)
        lastStart += m_runs[last++].size();
    QList<QByteArray> piece;
    if (first < m_runs.size())
        piece = m_runs[first].first(First - firstStart);
    piece.append(Added);
    // The run that holds the end is cut there unless the end is its start.
    if (last < m_runs.size() && end > lastStart)
        piece.append(m_runs[last++].sliced(end - lastStart));
    m_runs.remove(first, last - first);
    // A piece of a few runs' length is cut into runs again.
    QList<QList<QByteArray>> runs;
    if (piece.size() <= 2 * RunSize) {
        if (!piece.isEmpty())
            runs.append(piece);
    } else {
        for (qsizetype at = 0; at < piece.size(); at += RunSize)
            runs.append(piece.mid(at, RunSize));
    }
    m_runs.insert(first, runs.size(), {});
    std::move(runs.begin(), runs.end(), m_runs.begin() + first);
    m_count += Added.size() - Removed;
}

void AppendBlockLines(QStringList& Lines, const QList<QByteArray>& Blocks)
{
    for (const QByteArray& block : Blocks) {
        qsizetype start = 0;
        while (start < block.size()) {
            const qsizetype end = block.indexOf('\n', start);
            const qsizetype stop = end < 0 ? block.size() : end;
            Lines.append(QString::fromUtf8(block.constData() + start, stop - start));
            start = stop + 1;
        }
    }
}
