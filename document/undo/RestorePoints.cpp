#include "document/undo/RestorePoints.h"

#include <QStringEncoder>
#include <algorithm>

namespace {

// A fast level: snapshots are taken after every command.
constexpr int PackLevel = 1;
constexpr char16_t LineBreak = u'\n';

} // namespace

// The lines are joined by LF, which no line holds (a line is split at every
// line end when read), so the split gives every line back, empty ones too;
// no quoting is needed.
// The lines are encoded one by one into one buffer, without a joined copy
// of the whole text.
TRestorePoint::TRestorePoint(const QStringList& Lines, const QDateTime& Created) : CreationTime(Created)
{
    qsizetype length = 0;
    for (const QString& line : Lines)
        length += line.size() + 1;
    // At most three bytes per UTF-16 unit.
    QByteArray text(length * 3, Qt::Uninitialized);
    QStringEncoder encoder(QStringEncoder::Utf8);
    char* out = text.data();
    for (qsizetype i = 0; i < Lines.size(); ++i) {
        if (i > 0)
            *out++ = char(LineBreak);
        out = encoder.appendToBuffer(out, Lines[i]);
    }
    text.truncate(out - text.constData());
    m_packed = qCompress(text, PackLevel);
}

QStringList TRestorePoint::GetLines() const
{
    const QByteArray text = qUncompress(m_packed);
    QStringList lines;
    qsizetype start = 0;
    for (;;) {
        const qsizetype end = text.indexOf(char(LineBreak), start);
        const qsizetype stop = end < 0 ? text.size() : end;
        lines.append(QString::fromUtf8(text.constData() + start, stop - start));
        if (end < 0)
            return lines;
        start = end + 1;
    }
}

QString TRestorePoint::GetText() const
{
    return GetLines().join(QChar(u'\r'));
}

void TRestorePoints::Add(const QStringList& Lines)
{
    if (Lines.isEmpty())
        return;
    if (m_current + 1 < Count())
        m_items.erase(m_items.begin() + std::max(m_current + 1, 0), m_items.end());
    m_items.append(std::make_shared<TRestorePoint>(Lines, QDateTime::currentDateTime()));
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
    }
    m_current = Count() - 1;
}
