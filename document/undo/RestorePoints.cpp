#include "document/undo/RestorePoints.h"

#include <QSet>
#include <QStringEncoder>
#include <algorithm>

namespace {

// A fast level: snapshots are taken after every command.
constexpr int PackLevel = 1;
constexpr char LineEnd = '\n';
// A block ends after a line whose hash has all these bits (one line in
// 256 on average), or after MaxBlockLines lines.
constexpr size_t BlockEndMask = 0xFF;
constexpr int MaxBlockLines = 2048;
// Room for most blocks, so that a block grows without copies.
constexpr qsizetype BlockReserve = 64 * 1024;

// The lines as UTF-8, each followed by LF (which no line holds: a line is
// split at every line end when read), cut into blocks. Where a block ends
// depends on its lines alone, so an edit changes the block it falls in
// while the blocks after it end where they ended before, even when lines
// came or went.
QList<QByteArray> CutIntoBlocks(const QStringList& Lines)
{
    QList<QByteArray> blocks;
    QStringEncoder encoder(QStringEncoder::Utf8);
    QByteArray block;
    int lines = 0;
    for (const QString& line : Lines) {
        if (block.isEmpty())
            block.reserve(BlockReserve);
        const qsizetype start = block.size();
        // At most three bytes per UTF-16 unit, and the line end.
        block.resize(start + line.size() * 3 + 1);
        char* const text = block.data() + start;
        char* out = encoder.appendToBuffer(text, line);
        const size_t hash = qHashBits(text, size_t(out - text));
        *out++ = LineEnd;
        block.truncate(out - block.constData());
        if (++lines == MaxBlockLines || (hash & BlockEndMask) == BlockEndMask) {
            // The text stays as long as the next snapshot may repeat it:
            // without the room reserved for growing.
            block.squeeze();
            blocks.append(block);
            block = QByteArray();
            lines = 0;
        }
    }
    if (!block.isEmpty())
        blocks.append(block);
    return blocks;
}

} // namespace

TRestorePoint::TRestorePoint(const QList<QByteArray>& PackedBlocks, const QDateTime& Created)
    : CreationTime(Created), m_blocks(PackedBlocks)
{
}

QStringList TRestorePoint::GetLines() const
{
    QStringList lines;
    for (const QByteArray& packed : m_blocks) {
        const QByteArray text = qUncompress(packed);
        qsizetype start = 0;
        while (start < text.size()) {
            qsizetype end = text.indexOf(LineEnd, start);
            if (end < 0)
                end = text.size();
            lines.append(QString::fromUtf8(text.constData() + start, end - start));
            start = end + 1;
        }
    }
    return lines;
}

QString TRestorePoint::GetText() const
{
    return GetLines().join(QChar(u'\r'));
}

qsizetype TRestorePoint::PackedSize() const
{
    qsizetype size = 0;
    for (const QByteArray& block : m_blocks)
        size += block.size();
    return size;
}

QList<QByteArray> TRestorePoints::PackBlocks(const QStringList& Lines)
{
    QList<TBlock> blocks;
    QHash<size_t, qsizetype> blockOf;
    QList<QByteArray> packed;
    for (const QByteArray& text : CutIntoBlocks(Lines)) {
        const size_t hash = qHash(text);
        const auto last = m_lastBlockOf.constFind(hash);
        const bool repeated = last != m_lastBlockOf.cend() && m_lastBlocks[*last].Text == text;
        const QByteArray pack = repeated ? m_lastBlocks[*last].Packed : qCompress(text, PackLevel);
        blockOf.insert(hash, blocks.size());
        blocks.append({text, pack});
        packed.append(pack);
    }
    m_lastBlocks = std::move(blocks);
    m_lastBlockOf = std::move(blockOf);
    return packed;
}

void TRestorePoints::Add(const QStringList& Lines)
{
    if (Lines.isEmpty())
        return;
    if (m_current + 1 < Count())
        m_items.erase(m_items.begin() + std::max(m_current + 1, 0), m_items.end());
    m_items.append(std::make_shared<TRestorePoint>(PackBlocks(Lines), QDateTime::currentDateTime()));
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
}

void TRestorePoints::Clear(bool keepCurrent)
{
    const auto* kept = keepCurrent ? GetItem(m_current) : nullptr;
    if (kept) {
        const auto item = m_items[m_current];
        m_items = {item};
    } else {
        m_items.clear();
        // Nothing is left to share blocks with.
        m_lastBlocks.clear();
        m_lastBlockOf.clear();
    }
    m_current = Count() - 1;
}

qsizetype TRestorePoints::PackedBytes() const
{
    QSet<const char*> counted;
    qsizetype bytes = 0;
    for (const auto& item : m_items) {
        for (const QByteArray& block : item->PackedBlocks()) {
            if (counted.contains(block.constData()))
                continue;
            counted.insert(block.constData());
            bytes += block.size();
        }
    }
    return bytes;
}
