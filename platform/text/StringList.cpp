/*
 * Holds pairs of a text and an integer in one list, whose sorted flag decides how new texts enter
 * it. SetSorted orders the items when the flag goes on, and from then on Add finds its place by
 * binary search, which relies on that order. CustomSort clears the flag, since its order comes
 * from the caller's comparison.
 */
#include "platform/text/StringList.h"

#include <algorithm>
#include <numeric>

int TStringList::Add(const QString& text, qint64 object)
{
    if (!m_sorted) {
        m_items.append({text, object});
        return Count() - 1;
    }
    // upper_bound gives the place after equal texts, so duplicates stay in the order they were
    // added: adding "b" to a, b, c returns 2.
    auto it = std::upper_bound(m_items.begin(), m_items.end(), text,
                               [](const QString& t, const TStringItem& item) { return t < item.Text; });
    const int index = int(it - m_items.begin());
    m_items.insert(index, {text, object});
    return index;
}

void TStringList::Insert(int index, const QString& text, qint64 object)
{
    // Count() is a valid position too and appends.
    index = std::clamp(index, 0, Count());
    m_items.insert(index, {text, object});
}

void TStringList::Delete(int index)
{
    if (index >= 0 && index < Count())
        m_items.removeAt(index);
}

QString TStringList::Strings(int index) const
{
    return (index >= 0 && index < Count()) ? m_items[index].Text : QString();
}

void TStringList::SetStrings(int index, const QString& text)
{
    if (index >= 0 && index < Count())
        m_items[index].Text = text;
}

qint64 TStringList::Objects(int index) const
{
    return (index >= 0 && index < Count()) ? m_items[index].Object : 0;
}

void TStringList::SetObjects(int index, qint64 object)
{
    if (index >= 0 && index < Count())
        m_items[index].Object = object;
}

void TStringList::SetSorted(bool sorted)
{
    // Only the change from off to on sorts; items of equal text keep their former order.
    if (sorted && !m_sorted)
        std::stable_sort(m_items.begin(), m_items.end(),
                         [](const TStringItem& a, const TStringItem& b) { return a.Text < b.Text; });
    m_sorted = sorted;
}

int TStringList::IndexOf(const QString& text) const
{
    for (int i = 0; i < Count(); ++i)
        if (m_items[i].Text == text)
            return i;
    return -1;
}

QList<int> TStringList::CustomSort(const TCompare& compare)
{
    // Sort a permutation so the comparison sees the list's own indexes.
    QList<int> order(Count());
    std::iota(order.begin(), order.end(), 0);
    // The comparison reads the list through *this, so m_items must stay untouched until the sort
    // ends.
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(*this, a, b) < 0; });
    QList<TStringItem> sorted;
    sorted.reserve(Count());
    for (int i : order)
        sorted.append(m_items[i]);
    m_items = std::move(sorted);
    m_sorted = false;
    return order;
}

QStringList TStringList::Texts() const
{
    QStringList texts;
    texts.reserve(Count());
    for (const TStringItem& item : m_items)
        texts.append(item.Text);
    return texts;
}

void TStringList::SetTexts(const QStringList& texts)
{
    m_items.clear();
    for (const QString& t : texts)
        m_items.append({t, 0});
    // SetSorted sorts only when the flag was off, so it is cleared first to force a sort of the
    // new texts.
    if (m_sorted) {
        m_sorted = false;
        SetSorted(true);
    }
}
