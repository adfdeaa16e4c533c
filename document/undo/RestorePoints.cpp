/*
 * Keeps the undo history as a row of snapshots with a current position. Adding a snapshot first
 * drops those after that position, so the history never branches. Word lines stay in shared UTF-8
 * blocks, and full text is put together only when asked for; sizes can therefore be taken per
 * snapshot or with shared blocks counted once.
 */
#include "document/undo/RestorePoints.h"

#include <QSet>
#include <algorithm>

#include "document/file/DocFileSections.h"

namespace {

// Word lines given as lines go into blocks of this many.
constexpr qsizetype LinesPerBlock = 64;

} // namespace

TRestorePoint::TRestorePoint(const QStringList& Header, const TFormBlocks& Blocks, const QDateTime& Created)
    : CreationTime(Created), m_header(Header), m_blocks(Blocks)
{
}

QStringList TRestorePoint::GetLines() const
{
    QStringList lines = m_header;
    // The marker goes back between header and words, where Add looks for it when it splits lines.
    lines.append(DocFile::WordsLine);
    AppendBlockLines(lines, m_blocks.Flat());
    return lines;
}

QString TRestorePoint::GetText() const
{
    return GetLines().join(QChar(u'\r'));
}

// Shared blocks count in full here, so the sum over snapshots can exceed PackedBytes.
qsizetype TRestorePoint::PackedSize() const
{
    qsizetype size = 0;
    for (const QList<QByteArray>& run : m_blocks.Runs())
        for (const QByteArray& block : run)
            size += block.size();
    return size;
}

void TRestorePoints::Add(const QStringList& Lines)
{
    if (Lines.isEmpty())
        return;
    const int words = DocFile::FindWordsLine(Lines);
    const QStringList header = words < 0 ? Lines : Lines.first(words);
    QList<QByteArray> blocks;
    // Without a marker everything is header and no block is made. With one, 150 word lines give
    // blocks of 64, 64 and 22.
    for (qsizetype at = words + 1; words >= 0 && at < Lines.size(); at += LinesPerBlock) {
        QByteArray block;
        for (const QString& line : Lines.mid(at, LinesPerBlock))
            block += line.toUtf8() + '\n';
        blocks.append(block);
    }
    TFormBlocks form;
    form.Replace(0, 0, blocks);
    Add(header, form);
}

void TRestorePoints::Add(const QStringList& Header, const TFormBlocks& Blocks, const TUndoSelection& Before,
                         const TUndoSelection& After)
{
    // With five snapshots and the current one at 1, those at 2 to 4 go and the new one takes index
    // 2.
    if (m_current + 1 < Count())
        m_items.erase(m_items.begin() + std::max(m_current + 1, 0), m_items.end());
    auto point = std::make_shared<TRestorePoint>(Header, Blocks, QDateTime::currentDateTime());
    point->SelectionBefore = Before;
    point->SelectionAfter = After;
    m_items.append(std::move(point));
    m_current = Count() - 1;
}

const TRestorePoint* TRestorePoints::GetItem(int Index) const
{
    return Index >= 0 && Index < Count() ? m_items[Index].get() : nullptr;
}

void TRestorePoints::SetEnabled(bool On)
{
    if (On == m_enabled)
        return;
    Clear(false);
    m_enabled = On;
    // Without a history the form is not kept either.
    if (!On)
        m_form.Reset();
}

void TRestorePoints::Clear(bool keepCurrent)
{
    const auto* kept = keepCurrent ? GetItem(m_current) : nullptr;
    if (kept) {
        // This copy of the shared pointer keeps the snapshot alive while the list is replaced.
        const auto item = m_items[m_current];
        m_items = {item};
    } else {
        m_items.clear();
    }
    // Gives 0 when a snapshot was kept and -1 for an empty history.
    m_current = Count() - 1;
}

qsizetype TRestorePoints::PackedBytes() const
{
    QSet<const char*> counted;
    qsizetype bytes = 0;
    for (const auto& item : m_items) {
        for (const QList<QByteArray>& run : item->Blocks().Runs()) {
            for (const QByteArray& block : run) {
                // Blocks shared between snapshots have the same data address, so the address tells
                // whether one was counted.
                if (counted.contains(block.constData()))
                    continue;
                counted.insert(block.constData());
                bytes += block.size();
            }
        }
    }
    return bytes;
}
