#pragma once
// The definition texts of a word, one per definition-language slot.
//
// A word has ten slots but a document fills one or two of them, and a word
// is copied whole whenever it is split, pasted or made from a template. The
// slots are therefore held as a list as long as the highest slot ever
// written: an empty word carries no list at all, and a copy shares the list
// until one of the two changes it.
#include <QList>
#include <QString>
#include <algorithm>
#include <cstddef>
#include <iterator>

// Definition-language slots are numbered 1..10; the array holds slot N at
// element N - 1.
constexpr int DefSlotCount = 10;
inline bool IsValidDefSlot(int Slot) { return Slot >= 1 && Slot <= DefSlotCount; }

class TWordDefArray {
public:
    static constexpr int size() { return DefSlotCount; }

    // Element Index (0..9); an unwritten slot is empty.
    const QString& operator[](int Index) const
    {
        return Index < m_slots.size() ? m_slots[Index] : EmptySlot();
    }
    // No slot holds a text.
    bool AllEmpty() const
    {
        return std::all_of(m_slots.cbegin(), m_slots.cend(), [](const QString& t) { return t.isEmpty(); });
    }

    // Writes element Index; an empty text past the written slots needs no
    // room.
    void Set(int Index, const QString& Text)
    {
        if (Index < m_slots.size() || !Text.isEmpty())
            (*this)[Index] = Text;
    }
    // The element to write; makes room up to it.
    QString& operator[](int Index)
    {
        if (Index >= m_slots.size())
            m_slots.resize(Index + 1);
        return m_slots[Index];
    }

    // All ten elements in order, unwritten ones as empty texts.
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = const QString*;
        using reference = const QString&;

        const_iterator(const TWordDefArray* Array, int Index) : m_array(Array), m_index(Index) {}
        const QString& operator*() const { return (*m_array)[m_index]; }
        const_iterator& operator++()
        {
            ++m_index;
            return *this;
        }
        const_iterator operator++(int)
        {
            const_iterator old = *this;
            ++m_index;
            return old;
        }
        bool operator==(const const_iterator&) const = default;

    private:
        const TWordDefArray* m_array;
        int m_index;
    };
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, DefSlotCount}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }

private:
    static const QString& EmptySlot()
    {
        static const QString empty;
        return empty;
    }

    QList<QString> m_slots;
};
