#pragma once
// A record most words never need, kept beside the word once one is made:
// it reads as the record's defaults until something is written to it. The
// word holds a four-byte handle to a slot of a table of such records, one
// table for each kind of record; a copy of the word copies the record.
#include <mutex>
#include <utility>

#include "document/words/SharedTable.h"

// The records of one kind of all words. Slot 0 holds the defaults and is
// never written. Never freed, as the tables of shared values.
template <typename T>
class TSideTable {
public:
    const T& Record(quint32 Handle) const noexcept { return m_slots.Slot(Handle); }
    T& Writable(quint32 Handle) noexcept { return m_slots.Slot(Handle); }

    quint32 NewRecord(const T& Value)
    {
        quint32 handle;
        {
            const std::lock_guard<TSpinLock> lock(m_lock);
            handle = m_slots.NewHandle();
        }
        m_slots.Slot(handle) = Value;
        return handle;
    }

    void FreeRecord(quint32 Handle)
    {
        m_slots.Slot(Handle) = T();
        const std::lock_guard<TSpinLock> lock(m_lock);
        m_slots.FreeHandle(Handle);
    }

private:
    TSlotChunks<T> m_slots;
    TSpinLock m_lock;
};

template <typename T>
inline TSideTable<T>* const SideTableOf = new TSideTable<T>();

template <typename T>
class TSideRecord {
public:
    TSideRecord() noexcept = default;
    TSideRecord(const TSideRecord& Other) : m_handle(Other.m_handle ? Table().NewRecord(*Other) : 0) {}
    TSideRecord(TSideRecord&& Other) noexcept : m_handle(std::exchange(Other.m_handle, 0)) {}
    ~TSideRecord() { Clear(); }
    TSideRecord& operator=(const TSideRecord& Other)
    {
        if (this != &Other) {
            if (!Other.m_handle)
                Clear();
            else if (m_handle)
                Table().Writable(m_handle) = *Other;
            else
                m_handle = Table().NewRecord(*Other);
        }
        return *this;
    }
    TSideRecord& operator=(TSideRecord&& Other) noexcept
    {
        std::swap(m_handle, Other.m_handle);
        return *this;
    }

    const T& operator*() const noexcept { return Table().Record(m_handle); }
    const T* operator->() const noexcept { return &**this; }
    // The record to write, made at its defaults on first use.
    T& Edit()
    {
        if (!m_handle)
            m_handle = Table().NewRecord(T());
        return Table().Writable(m_handle);
    }
    // Writes one field; a field left at its value makes no record.
    template <typename M>
    void Set(M T::*Field, const M& Value)
    {
        if ((**this).*Field != Value)
            Edit().*Field = Value;
    }
    bool IsMade() const noexcept { return m_handle != 0; }
    // Back to the defaults, and no record.
    void Clear() noexcept
    {
        if (m_handle)
            Table().FreeRecord(std::exchange(m_handle, 0));
    }

private:
    static TSideTable<T>& Table() { return *SideTableOf<T>; }

    quint32 m_handle = 0;
};
