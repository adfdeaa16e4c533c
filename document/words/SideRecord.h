#pragma once
// A record most words never need, kept beside the word once one is made:
// it reads as the record's defaults until something is written to it.
// A copy copies the record, if any.
#include <memory>

template <typename T>
class TSideRecord {
public:
    TSideRecord() noexcept = default;
    TSideRecord(const TSideRecord& Other) : m_record(Other.m_record ? new T(*Other.m_record) : nullptr) {}
    TSideRecord(TSideRecord&&) noexcept = default;
    TSideRecord& operator=(const TSideRecord& Other)
    {
        if (this != &Other)
            m_record.reset(Other.m_record ? new T(*Other.m_record) : nullptr);
        return *this;
    }
    TSideRecord& operator=(TSideRecord&&) noexcept = default;

    const T& operator*() const noexcept { return m_record ? *m_record : Defaults(); }
    const T* operator->() const noexcept { return &**this; }
    // The record to write, made at its defaults on first use.
    T& Edit()
    {
        if (!m_record)
            m_record = std::make_unique<T>();
        return *m_record;
    }
    // Writes one field; a field left at its value makes no record.
    template <typename M>
    void Set(M T::*Field, const M& Value)
    {
        if ((**this).*Field != Value)
            Edit().*Field = Value;
    }
    bool IsMade() const noexcept { return bool(m_record); }
    // Back to the defaults, and no record.
    void Clear() noexcept { m_record.reset(); }

private:
    static const T& Defaults()
    {
        static const T defaults{};
        return defaults;
    }

    std::unique_ptr<T> m_record;
};
