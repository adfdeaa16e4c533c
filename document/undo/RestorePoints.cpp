#include "document/undo/RestorePoints.h"
#include <algorithm>

namespace {

// A fast level: snapshots are taken after every command.
constexpr int PackLevel = 1;
constexpr char16_t LineBreak = u'\n';

} // namespace

// The lines are joined by LF, which no line holds (a line is split at every
// line end when read), so the split gives every line back, empty ones too;
// no quoting is needed.
TRestorePoint::TRestorePoint(const QStringList& Lines, const QDateTime& Created)
    : CreationTime(Created), m_packed(qCompress(Lines.join(QChar(LineBreak)).toUtf8(), PackLevel))
{
}

QStringList TRestorePoint::GetLines() const
{
    return QString::fromUtf8(qUncompress(m_packed)).split(QChar(LineBreak));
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
