#pragma once
// The definition texts of a word, one per definition-language slot.
//
// A word has ten slots but a document fills one or two of them, and the
// words of one entry hold the same texts. The slots are therefore held as
// a list as long as the highest slot that holds a text, kept once for all
// the words that hold an equal list (see SharedTable.h): an empty word
// carries no list at all.
#include <QList>
#include <QString>
#include <cstddef>
#include <iterator>

#include "document/words/SharedTable.h"

// Definition-language slots are numbered 1..10; the array holds slot N at
// element N - 1.
constexpr int DefSlotCount = 10;
inline bool IsValidDefSlot(int Slot) { return Slot >= 1 && Slot <= DefSlotCount; }

// The table of the slot lists of all words, whose default is the empty
// list. Never freed, as the texts' table.
inline TSharedTable<QList<QString>>* const WordDefinitions = new TSharedTable<QList<QString>>(QList<QString>());
inline TSharedTable<QList<QString>>& WordDefinitionTable() { return *WordDefinitions; }

class TWordDefArray {
public:
    static constexpr int size() { return DefSlotCount; }

    // Element Index (0..9); an unwritten slot is empty.
    const QString& operator[](int Index) const
    {
        const QList<QString>& slots = *m_slots;
        return Index >= 0 && Index < slots.size() ? slots[Index] : EmptySlot();
    }
    // No slot holds a text.
    bool AllEmpty() const { return m_slots.IsDefault(); }

    // Writes element Index (0..9; others are ignored).
    void Set(int Index, const QString& Text)
    {
        if (Index < 0 || Index >= DefSlotCount || (*this)[Index] == Text)
            return;
        QList<QString> slots = *m_slots;
        if (Index >= slots.size())
            slots.resize(Index + 1);
        slots[Index] = Text;
        // Empty slots at the end take no room: a list of empty slots is the
        // empty list, and all such words share the default.
        while (!slots.isEmpty() && slots.back().isEmpty())
            slots.removeLast();
        m_slots = slots;
    }

    friend bool operator==(const TWordDefArray& A, const TWordDefArray& B) noexcept
    {
        return A.m_slots.SameAs(B.m_slots);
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

    // The slots up to the last one holding a text, shared with every word
    // of the same definitions.
    TSharedValue<QList<QString>, &WordDefinitionTable> m_slots;
};
