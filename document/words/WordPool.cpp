#include "document/words/WordPool.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <new>
#include <sys/mman.h>
#include <type_traits>
#include <vector>

#include "document/BWDocumentWords.h"

namespace WordPool {
namespace {

constexpr std::size_t BlockSize = sizeof(TBWWord);
// A slab is one huge page of the processor, aligned to its size: the
// kernel then hands it out zeroed in one fault rather than in 512 of them,
// which in a virtual machine cost more than the words made in them. The
// header links the slab to the thread's other slabs.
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
static_assert(BlockSize >= sizeof(TFreeBlock));
static_assert(HeaderBytes % alignof(TBWWord) == 0 && BlockSize % alignof(TBWWord) == 0);

struct TSlabHeader {
    char* NextSlab;
};

std::uintptr_t Address(const void* Pointer) { return reinterpret_cast<std::uintptr_t>(Pointer); }

TSlabHeader& HeaderOf(char* Slab) { return *reinterpret_cast<TSlabHeader*>(Slab); }
char* FirstBlock(char* Slab) { return Slab + HeaderBytes; }
char* EndOfBlocks(char* Slab) { return FirstBlock(Slab) + BlocksPerSlab * BlockSize; }
char* SlabStart(const void* Block) { return reinterpret_cast<char*>(Address(Block) & ~(SlabBytes - 1)); }

// Twice the size is mapped and the parts outside the aligned slab given
// back; the slab is asked for as a huge page.
char* NewSlab(char* NextSlab)
{
    void* region = mmap(nullptr, 2 * SlabBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (region == MAP_FAILED)
        throw std::bad_alloc();
    char* slab = SlabStart(static_cast<char*>(region) + SlabBytes - 1);
    const std::size_t before = std::size_t(slab - static_cast<char*>(region));
    if (before > 0)
        munmap(region, before);
    if (SlabBytes - before > 0)
        munmap(slab + SlabBytes, SlabBytes - before);
    madvise(slab, SlabBytes, MADV_HUGEPAGE);
    HeaderOf(slab).NextSlab = NextSlab;
    return slab;
}

void DeleteSlab(char* Slab) { munmap(Slab, SlabBytes); }

// The slabs in address order, to find the slab of a block.
class TSlabIndex {
public:
    explicit TSlabIndex(std::vector<char*> Slabs) : m_slabs(std::move(Slabs))
    {
        std::sort(m_slabs.begin(), m_slabs.end(), [](char* a, char* b) { return Address(a) < Address(b); });
    }
    int Count() const { return int(m_slabs.size()); }
    char* Slab(int Index) const { return m_slabs[Index]; }

    // -1 for a block of no slab of this thread.
    int SlabOf(const void* Block) const
    {
        char* start = SlabStart(Block);
        const auto found = std::lower_bound(m_slabs.begin(), m_slabs.end(), start,
                                            [](char* a, char* b) { return Address(a) < Address(b); });
        return found != m_slabs.end() && *found == start ? int(found - m_slabs.begin()) : -1;
    }

private:
    std::vector<char*> m_slabs;
};

// One per thread, so that no lock is taken per word. A block freed on
// another thread joins that thread's list; its slab then never counts as
// free, so the block stays valid wherever it goes. Plain fields only: the
// pool needs no destructor, so words freed late at exit still find it.
struct TThreadPool {
    TFreeBlock* FreeList = nullptr;
    char* Next = nullptr;   // the unused rest of the newest slab
    char* End = nullptr;
    char* Slabs = nullptr;   // the newest slab, linked to the older ones
    std::size_t SlabTotal = 0;
    std::size_t FreeCount = 0;
    std::size_t LookedAt = 0;   // FreeCount after the last release
    std::size_t ReserveSlabs = DefaultReserveBytes / SlabBytes;

    void* Take()
    {
        if (FreeList) {
            TFreeBlock* block = FreeList;
            FreeList = block->Next;
            --FreeCount;
            LookedAt = std::min(LookedAt, FreeCount);
            FetchForWord(FreeList);
            return block;
        }
        if (Next == End) {
            Slabs = NewSlab(Slabs);
            Next = FirstBlock(Slabs);
            End = EndOfBlocks(Slabs);
            ++SlabTotal;
        }
        void* block = Next;
        Next += BlockSize;
        if (Next != End)
            FetchForWord(Next);
        return block;
    }

    // The block the next word will take is fetched while this word is
    // made: a new word writes all of its block, which is out of the cache
    // (the free blocks of a closed document lie all over the memory), and
    // the free list's link in it would stall the next word.
    static void FetchForWord(const void* Block)
    {
        if (!Block)
            return;
        const char* bytes = static_cast<const char*>(Block);
        for (std::size_t at = 0; at < BlockSize; at += 64)
            __builtin_prefetch(bytes + at, 1);
    }

    void Put(void* Block) noexcept
    {
        auto* block = static_cast<TFreeBlock*>(Block);
        block->Next = FreeList;
        FreeList = block;
        ++FreeCount;
    }

    std::size_t Release()
    {
        // A walk over the free list only once the free blocks fill several
        // slabs and have doubled since the last one: a document closed
        // after many small ones costs no repeated walks.
        if (FreeCount < (KeptSlabs() + 2) * BlocksPerSlab || FreeCount < 2 * LookedAt)
            return 0;
        const TSlabIndex index(SlabList());
        const std::vector<bool> gone = FreeSlabs(index);
        const std::size_t released = std::size_t(std::count(gone.cbegin(), gone.cend(), true));
        if (released > 0) {
            DropBlocksOf(index, gone);
            if (Next != End && gone[index.SlabOf(End - 1)])
                Next = End = nullptr;
            Slabs = nullptr;
            for (int s = 0; s < index.Count(); ++s) {
                if (gone[s]) {
                    DeleteSlab(index.Slab(s));
                } else {
                    HeaderOf(index.Slab(s)).NextSlab = Slabs;
                    Slabs = index.Slab(s);
                }
            }
            SlabTotal -= released;
        }
        LookedAt = FreeCount;
        return released;
    }

private:
    std::vector<char*> SlabList() const
    {
        std::vector<char*> slabs;
        slabs.reserve(SlabTotal);
        for (char* slab = Slabs; slab; slab = HeaderOf(slab).NextSlab)
            slabs.push_back(slab);
        return slabs;
    }

    // The slabs none of whose blocks is in use: all on the free list, or
    // never handed out (the newest slab's rest).
    std::vector<bool> FreeSlabs(const TSlabIndex& Index) const
    {
        std::vector<std::size_t> free(Index.Count(), 0);
        for (const TFreeBlock* block = FreeList; block; block = block->Next)
            if (const int s = Index.SlabOf(block); s >= 0)
                ++free[s];
        if (Next != End)
            free[Index.SlabOf(End - 1)] += std::size_t(End - Next) / BlockSize;
        std::vector<bool> gone(Index.Count());
        const std::size_t keep = KeptSlabs();
        std::size_t kept = 0;
        for (int s = 0; s < Index.Count(); ++s)
            if (free[s] == BlocksPerSlab)
                gone[s] = kept++ >= keep;
        return gone;
    }

    // Free slabs kept: the reserve, and as many as the words in use fill,
    // so that work which makes and frees words of the same amount again
    // and again (copy and paste, a repeated import) keeps its memory.
    std::size_t KeptSlabs() const
    {
        const std::size_t unused = std::size_t(End - Next) / BlockSize;
        const std::size_t live = SlabTotal * BlocksPerSlab - unused - FreeCount;
        return ReserveSlabs + live / BlocksPerSlab;
    }

    // Takes the blocks of the doomed slabs off the free list, keeping the
    // order of the others.
    void DropBlocksOf(const TSlabIndex& Index, const std::vector<bool>& Gone)
    {
        TFreeBlock** link = &FreeList;
        while (TFreeBlock* block = *link) {
            const int s = Index.SlabOf(block);
            if (s >= 0 && Gone[s]) {
                *link = block->Next;
                --FreeCount;
            } else {
                link = &block->Next;
            }
        }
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

void SetFreeReserve(std::size_t Bytes)
{
    Pool.ReserveSlabs = Bytes / SlabBytes;
    Pool.LookedAt = 0;
}

} // namespace WordPool
