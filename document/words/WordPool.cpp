#include "document/words/WordPool.h"

#include <cstddef>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <type_traits>

#include "document/BWDocumentWords.h"

namespace WordPool {
namespace {

constexpr std::size_t BlockSize = sizeof(TBWWord);
// A slab is one huge page of the processor, aligned to its size: the
// kernel then hands it out cleared in one fault rather than in 512 of them,
// which in a virtual machine cost more than the words made in them. Its
// header, at its start, keeps the slab's own free blocks.
constexpr std::size_t SlabBytes = std::size_t(2) << 20;
constexpr std::size_t HeaderBytes = 64;
constexpr std::size_t BlocksPerSlab = (SlabBytes - HeaderBytes) / BlockSize;
// Free memory kept for the next words: a copy and paste or a new import of
// a large text then finds its words' memory ready instead of having the
// kernel clear fresh pages for it.
constexpr std::size_t DefaultReserveBytes = std::size_t(64) << 20;

struct TFreeBlock {
    TFreeBlock* Next;
};

struct TThreadPool;

struct TSlab {
    TSlab* Next;               // the thread's slabs
    TSlab* Prev;
    TSlab* NextWithRoom;       // the thread's slabs with free blocks
    TFreeBlock* FreeList;      // blocks freed on the owner's thread
    char* Rest;                // the blocks never handed out, to the end
    std::size_t FreeCount;     // on the free list and in the rest
    TThreadPool* Owner;
    bool WithRoom;             // on the owner's list of slabs with room

    char* End() { return reinterpret_cast<char*>(this) + HeaderBytes + BlocksPerSlab * BlockSize; }
    bool AllFree() const { return FreeCount == BlocksPerSlab; }
};
static_assert(sizeof(TSlab) <= HeaderBytes && HeaderBytes % alignof(TBWWord) == 0);
static_assert(BlockSize >= sizeof(TFreeBlock) && BlockSize % alignof(TBWWord) == 0);

TSlab* SlabOf(const void* Block)
{
    return reinterpret_cast<TSlab*>(reinterpret_cast<std::uintptr_t>(Block) & ~(SlabBytes - 1));
}

// Twice the size is mapped and the parts outside the aligned slab given
// back; the slab is asked for as a huge page.
TSlab* MapSlab()
{
    void* region = mmap(nullptr, 2 * SlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED)
        throw std::bad_alloc();
    char* start = static_cast<char*>(region);
    char* slab = reinterpret_cast<char*>(SlabOf(start + SlabBytes - 1));
    const std::size_t before = std::size_t(slab - start);
    if (before > 0)
        munmap(start, before);
    munmap(slab + SlabBytes, SlabBytes - before);
    madvise(slab, SlabBytes, MADV_HUGEPAGE);
    return reinterpret_cast<TSlab*>(slab);
}

// One per thread, so that no lock is taken per word. A block freed on
// another thread than its slab's joins that thread's list of foreign
// blocks, which it hands out first; its slab then never counts as free, so
// the block stays valid wherever it goes. Plain fields only: the pool
// needs no destructor, so words freed late at exit still find it.
struct TThreadPool {
    TSlab* Slabs = nullptr;
    TSlab* Current = nullptr;     // the slab new words come from
    TSlab* WithRoom = nullptr;    // other slabs with free blocks
    TFreeBlock* Foreign = nullptr;
    std::size_t SlabTotal = 0;
    std::size_t FreeTotal = 0;    // free blocks of this thread's slabs
    std::size_t ReserveSlabs = DefaultReserveBytes / SlabBytes;

    void* Take()
    {
        if (TFreeBlock* block = Foreign) {
            Foreign = block->Next;
            return block;
        }
        while (!Current || Current->FreeCount == 0)
            Current = WithRoom ? PopWithRoom() : NewSlab();
        --Current->FreeCount;
        --FreeTotal;
        if (TFreeBlock* block = Current->FreeList) {
            Current->FreeList = block->Next;
            return block;
        }
        void* block = Current->Rest;
        Current->Rest += BlockSize;
        return block;
    }

    void Put(void* Block) noexcept
    {
        auto* block = static_cast<TFreeBlock*>(Block);
        TSlab* slab = SlabOf(Block);
        if (slab->Owner != this) {
            block->Next = Foreign;
            Foreign = block;
            return;
        }
        block->Next = slab->FreeList;
        slab->FreeList = block;
        ++slab->FreeCount;
        ++FreeTotal;
        if (!slab->WithRoom && slab != Current) {
            slab->WithRoom = true;
            slab->NextWithRoom = WithRoom;
            WithRoom = slab;
        }
    }

    // Gives back the slabs with no word in use beyond those kept; a look
    // at the slabs with room only, never at the blocks.
    std::size_t Release()
    {
        std::size_t kept = 0, released = 0;
        const std::size_t keep = KeptSlabs();
        if (FreeTotal < (keep + 1) * BlocksPerSlab)
            return 0;
        TSlab** link = &WithRoom;
        while (TSlab* slab = *link) {
            if (slab->AllFree() && kept++ >= keep) {
                *link = slab->NextWithRoom;
                Unmap(slab);
                ++released;
            } else {
                link = &slab->NextWithRoom;
            }
        }
        if (Current && Current->AllFree() && kept >= keep) {
            Unmap(Current);
            Current = nullptr;
            ++released;
        }
        return released;
    }

private:
    TSlab* NewSlab()
    {
        TSlab* slab = MapSlab();
        *slab = TSlab{Slabs, nullptr, nullptr, nullptr, reinterpret_cast<char*>(slab) + HeaderBytes,
                      BlocksPerSlab, this, false};
        if (Slabs)
            Slabs->Prev = slab;
        Slabs = slab;
        ++SlabTotal;
        FreeTotal += BlocksPerSlab;
        return slab;
    }

    TSlab* PopWithRoom()
    {
        TSlab* slab = WithRoom;
        WithRoom = slab->NextWithRoom;
        slab->WithRoom = false;
        return slab;
    }

    void Unmap(TSlab* Slab)
    {
        (Slab->Prev ? Slab->Prev->Next : Slabs) = Slab->Next;
        if (Slab->Next)
            Slab->Next->Prev = Slab->Prev;
        --SlabTotal;
        FreeTotal -= BlocksPerSlab;
        munmap(Slab, SlabBytes);
    }

    // Free slabs kept: the reserve, and as many as the words in use fill,
    // so that work which makes and frees words of the same amount again
    // and again (copy and paste, a repeated import) keeps its memory.
    std::size_t KeptSlabs() const
    {
        const std::size_t live = SlabTotal * BlocksPerSlab - FreeTotal;
        return ReserveSlabs + live / BlocksPerSlab;
    }
};

static_assert(std::is_trivially_destructible_v<TThreadPool>);
thread_local TThreadPool Pool;

} // namespace

void* Allocate(std::size_t Size)
{
    return Size == BlockSize ? Pool.Take() : ::operator new(Size);
}

void Free(void* Block, std::size_t Size) noexcept
{
    if (!Block)
        return;
    if (Size == BlockSize)
        Pool.Put(Block);
    else
        ::operator delete(Block);
}

std::size_t ReleaseFreeSlabs() { return Pool.Release(); }

std::size_t SlabCount() { return Pool.SlabTotal; }

std::size_t FreeReserve() { return Pool.ReserveSlabs * SlabBytes; }

void SetFreeReserve(std::size_t Bytes) { Pool.ReserveSlabs = Bytes / SlabBytes; }

} // namespace WordPool
