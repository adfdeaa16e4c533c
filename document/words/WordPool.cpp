#include "document/words/WordPool.h"

#include <new>
#include <vector>

#include "document/BWDocumentWords.h"

namespace WordPool {
namespace {

constexpr std::size_t BlockSize = sizeof(TBWWord);
constexpr std::size_t BlocksPerSlab = 256;

struct TFreeBlock {
    TFreeBlock* Next;
};
static_assert(BlockSize >= sizeof(TFreeBlock));
static_assert(alignof(TBWWord) <= __STDCPP_DEFAULT_NEW_ALIGNMENT__);

// One per thread, so that no lock is taken per word. A block freed on
// another thread joins that thread's list; slabs are never freed, so the
// block stays valid wherever it goes.
struct TThreadPool {
    TFreeBlock* FreeList = nullptr;
    char* Next = nullptr;   // the unused rest of the newest slab
    char* End = nullptr;

    void* Take()
    {
        if (FreeList) {
            TFreeBlock* block = FreeList;
            FreeList = block->Next;
            return block;
        }
        if (Next == End) {
            Next = static_cast<char*>(::operator new(BlockSize * BlocksPerSlab));
            End = Next + BlockSize * BlocksPerSlab;
        }
        void* block = Next;
        Next += BlockSize;
        return block;
    }

    void Put(void* Block) noexcept
    {
        auto* block = static_cast<TFreeBlock*>(Block);
        block->Next = FreeList;
        FreeList = block;
    }
};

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

} // namespace WordPool
