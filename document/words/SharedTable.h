#pragma once
// Values that many words hold alike, kept once each.
//
// A book of 700,000 words holds some 35,000 different texts and a few
// thousand different definition lists; most of its words share their
// leading and trailing texts (empty) and their font overrides (none). A
// table keeps each different value once and hands out a four-byte handle
// to it, counted by its holders; the value goes when its last holder lets
// it go. Handle 0 is the table's default (the empty text, no definitions,
// the unset font): it costs nothing to hold and is never counted.
//
// The values live in slots that never move (TSlotChunks), so that a holder
// reads its value without a lock. Counting is atomic; taking a
// value and dropping its last use take the table's lock, so that words may
// be made and freed on any thread. The lock is a spin lock: it is taken
// for a few hundred nanoseconds, millions of times by an import, and
// hardly ever by two threads at once.
//
// A value held a thousand times at once (the commonest words, readings and
// punctuation of a text, a few hundred values that most words hold) stays
// for the rest of the run and is no longer counted: making, copying and
// freeing the words that hold it then cost no atomic operation.
//
// Most values a word is given are copies of one another (the texts of a
// dictionary entry, given to every word of it): a value whose data is the
// very data of a value in the table is found by the address of its data,
// without hashing or comparing it, and without the lock: its count is
// raised only while it is not 0, which keeps the value from going before
// it is looked at.
#include <QHash>
#include <QList>
#include <QString>
#include <QtGlobal>
#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <new>
#include <thread>
#include <utility>
#include <vector>

// The address of the shared data of a value, which copies of it have
// alike; null for a type without one. Two values whose data lie at one
// address and are as long are one value.
inline const void* SharedDataOf(const QString& Value) { return Value.constData(); }
inline const void* SharedDataOf(const QList<QString>& Value) { return Value.constData(); }
template <typename T>
const void* SharedDataOf(const T&)
{
    return nullptr;
}
inline bool SharesData(const QString& A, const QString& B) { return A.constData() == B.constData() && A.size() == B.size(); }
inline bool SharesData(const QList<QString>& A, const QList<QString>& B)
{
    return A.constData() == B.constData() && A.size() == B.size();
}
template <typename T>
bool SharesData(const T&, const T&)
{
    return false;
}

// Whether equal values are looked for. A text longer than a word is
// nearly always a run of text that the import cuts into words at once, or
// a reading or definition that words take from one shared copy: it is
// kept without being hashed, and found only by the address of its data.
constexpr qsizetype MaxHashedText = 16;
inline bool LookedUpByValue(const QString& Value) { return Value.size() <= MaxHashedText; }
template <typename T>
bool LookedUpByValue(const T&)
{
    return true;
}

// A lock held for a moment.
class TSpinLock {
public:
    void lock() noexcept
    {
        while (m_held.exchange(true, std::memory_order_acquire))
            while (m_held.load(std::memory_order_relaxed))
                std::this_thread::yield();
    }
    void unlock() noexcept { m_held.store(false, std::memory_order_release); }

private:
    std::atomic<bool> m_held{false};
};

// Slots that never move, named by 32-bit handles: chunks that double in
// size, from 256 slots, a handle naming its chunk by its highest bit. A slot
// is made when its handle is first handed out, so that memory no handle
// has reached is never touched; slot 0 is made at the start. The caller
// holds its own lock for NewHandle and FreeHandle; Slot needs none.
template <typename TSlot>
class TSlotChunks {
public:
    TSlotChunks() { new (m_chunks[0].load(std::memory_order_relaxed)) TSlot(); }
    TSlotChunks(const TSlotChunks&) = delete;
    TSlotChunks& operator=(const TSlotChunks&) = delete;

    TSlot& Slot(quint32 Handle) const noexcept
    {
        const std::uint64_t place = std::uint64_t(Handle) + ChunkSize(0);
        const int chunk = ChunkOf(place);
        return m_chunks[chunk].load(std::memory_order_acquire)[place - ChunkSize(chunk)];
    }

    // A freed handle, else a new one with its slot made.
    quint32 NewHandle()
    {
        if (!m_free.empty()) {
            const quint32 handle = m_free.back();
            m_free.pop_back();
            return handle;
        }
        const quint32 handle = m_next++;
        const std::uint64_t place = std::uint64_t(handle) + ChunkSize(0);
        const int chunk = ChunkOf(place);
        TSlot* slots = m_chunks[chunk].load(std::memory_order_relaxed);
        if (!slots) {
            slots = NewChunk(chunk);
            m_chunks[chunk].store(slots, std::memory_order_release);
        }
        new (&slots[place - ChunkSize(chunk)]) TSlot();
        return handle;
    }

    void FreeHandle(quint32 Handle) { m_free.push_back(Handle); }

private:
    static constexpr unsigned FirstChunkBits = 8;
    static constexpr int ChunkCount = 33 - FirstChunkBits;   // room for every 32-bit handle

    static std::size_t ChunkSize(int Chunk) { return std::size_t(1) << (FirstChunkBits + Chunk); }
    static int ChunkOf(std::uint64_t Place) { return std::bit_width(Place) - int(FirstChunkBits) - 1; }
    // Memory only: slots are made as handles reach them.
    static TSlot* NewChunk(int Chunk)
    {
        return static_cast<TSlot*>(::operator new(ChunkSize(Chunk) * sizeof(TSlot), std::align_val_t(alignof(TSlot))));
    }

    mutable std::atomic<TSlot*> m_chunks[ChunkCount] = {NewChunk(0)};
    quint32 m_next = 1;
    std::vector<quint32> m_free;
};

template <typename T>
class TSharedTable {
public:
    explicit TSharedTable(T Default) { Node(0).Value = std::move(Default); }
    TSharedTable(const TSharedTable&) = delete;
    TSharedTable& operator=(const TSharedTable&) = delete;

    // The value of a handle held by someone.
    const T& Value(quint32 Handle) const noexcept { return Node(Handle).Value; }

    // A counted handle of Value: the one already given out for an equal
    // value, else a new one.
    quint32 Acquire(const T& Value)
    {
        if (Value == Node(0).Value)
            return 0;
        const void* data = SharedDataOf(Value);
        std::atomic<quint32>& seen = m_seen[(reinterpret_cast<std::uintptr_t>(data) >> 4) % SeenCount];
        if (data)
            if (const quint32 handle = seen.load(std::memory_order_relaxed); handle != 0 && Hold(handle)) {
                if (SharesData(Node(handle).Value, Value))
                    return handle;
                Release(handle);
            }
        const std::lock_guard<TSpinLock> lock(m_lock);
        quint32 handle;
        const bool hashed = LookedUpByValue(Value);
        if (const auto found = hashed ? m_index.constFind(Value) : m_index.cend(); found != m_index.cend()) {
            handle = *found;
            Raise(Node(handle).Uses);
        } else {
            handle = m_slots.NewHandle();
            TNode& node = Node(handle);
            node.Value = Value;
            node.Live = true;
            node.Hashed = hashed;
            // Published with its value: a holder found by address reads it.
            node.Uses.store(1, std::memory_order_release);
            if (hashed)
                m_index.insert(node.Value, handle);
        }
        if (data && SharesData(Node(handle).Value, Value))
            seen.store(handle, std::memory_order_relaxed);
        return handle;
    }

    // One more holder of a handle someone holds.
    void AddUse(quint32 Handle) noexcept
    {
        if (Handle != 0)
            Raise(Node(Handle).Uses);
    }

    // One holder fewer; the value goes with its last holder.
    void Release(quint32 Handle) noexcept
    {
        if (Handle == 0)
            return;
        std::atomic<quint32>& uses = Node(Handle).Uses;
        if ((uses.load(std::memory_order_relaxed) & Kept) != 0 || uses.fetch_sub(1, std::memory_order_acq_rel) != 1)
            return;
        const std::lock_guard<TSpinLock> lock(m_lock);
        TNode& node = Node(Handle);
        // Taken again, or already dropped, since the count reached 0.
        if (node.Uses.load(std::memory_order_relaxed) != 0 || !node.Live)
            return;
        // A value unequal to itself (a float NaN) is found by its handle.
        if (node.Hashed && m_index.remove(node.Value) == 0)
            m_index.removeIf([Handle](const auto& entry) { return entry.value() == Handle; });
        node.Value = T();
        node.Live = false;
        m_slots.FreeHandle(Handle);
    }

    // The values held that are looked up by value.
    std::size_t HashedCount() const
    {
        const std::lock_guard<TSpinLock> lock(m_lock);
        return std::size_t(m_index.size());
    }

private:
    struct TNode {
        T Value{};
        std::atomic<quint32> Uses{0};
        bool Live = false;
        bool Hashed = false;
    };

    static constexpr std::size_t SeenCount = 4096;

    // The mark of a value kept for good, and the count that sets it.
    static constexpr quint32 Kept = 0x80000000u;
    static constexpr quint32 KeptAt = 1024;

    // One more use of a value someone holds.
    static void Raise(std::atomic<quint32>& Uses) noexcept
    {
        if ((Uses.load(std::memory_order_relaxed) & Kept) == 0 &&
            Uses.fetch_add(1, std::memory_order_relaxed) + 1 == KeptAt)
            Uses.fetch_or(Kept, std::memory_order_relaxed);
    }

    // Raises the count of a handle unless it is 0 (the value going or
    // gone): true when the caller now holds it.
    bool Hold(quint32 Handle) noexcept
    {
        std::atomic<quint32>& uses = Node(Handle).Uses;
        quint32 count = uses.load(std::memory_order_relaxed);
        while (count != 0) {
            if ((count & Kept) != 0)
                return true;
            if (uses.compare_exchange_weak(count, count + 1, std::memory_order_acquire, std::memory_order_relaxed)) {
                if (count + 1 == KeptAt)
                    uses.fetch_or(Kept, std::memory_order_relaxed);
                return true;
            }
        }
        return false;
    }

    TNode& Node(quint32 Handle) const noexcept { return m_slots.Slot(Handle); }

    TSlotChunks<TNode> m_slots;
    QHash<T, quint32> m_index;
    // Handles by the address of their value's data (SharedDataOf).
    std::atomic<quint32> m_seen[SeenCount] = {};
    mutable TSpinLock m_lock;
};

// A counted handle to a value of the table Table() gives: it reads as the
// value, copies share it, and assigning a value takes that value's handle.
template <typename T, TSharedTable<T>& (*Table)()>
class TSharedValue {
public:
    TSharedValue() noexcept = default;
    TSharedValue(const T& Value) : m_handle(Table().Acquire(Value)) {}
    TSharedValue(const TSharedValue& Other) noexcept : m_handle(Other.m_handle) { Table().AddUse(m_handle); }
    TSharedValue(TSharedValue&& Other) noexcept : m_handle(std::exchange(Other.m_handle, 0)) {}
    ~TSharedValue() { Table().Release(m_handle); }

    TSharedValue& operator=(const TSharedValue& Other) noexcept
    {
        Table().AddUse(Other.m_handle);
        Table().Release(std::exchange(m_handle, Other.m_handle));
        return *this;
    }
    TSharedValue& operator=(TSharedValue&& Other) noexcept
    {
        std::swap(m_handle, Other.m_handle);
        return *this;
    }
    TSharedValue& operator=(const T& Value)
    {
        // Taken before the old one goes: Value may be the old value itself.
        const quint32 handle = Table().Acquire(Value);
        Table().Release(std::exchange(m_handle, handle));
        return *this;
    }

    // Changes a copy of the value and takes the changed value's handle.
    template <typename Change>
    void Edit(Change&& Apply)
    {
        T value = Get();
        Apply(value);
        *this = value;
    }

    const T& Get() const noexcept { return Table().Value(m_handle); }
    operator const T&() const noexcept { return Get(); }
    const T& operator*() const noexcept { return Get(); }
    const T* operator->() const noexcept { return &Get(); }

    // Holds the table's default.
    bool IsDefault() const noexcept { return m_handle == 0; }
    // Equal values share their handle.
    bool SameAs(const TSharedValue& Other) const noexcept { return m_handle == Other.m_handle; }
    friend bool operator==(const TSharedValue& A, const TSharedValue& B) noexcept { return A.SameAs(B); }

private:
    quint32 m_handle = 0;
};
