/*
 * Large blocks are sized and aligned to whole large pages, so the huge page hint covers them
 * entirely; the release must name the same alignment as the allocation.
 */
#include "platform/memory/LargePages.h"

#include <cstdint>
#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif

void* AllocateLargePages(std::size_t Bytes)
{
    // Rounds up: 3 MB becomes 4 MB, and an exact multiple stays as it is.
    const std::size_t bytes = (Bytes + LargePageBytes - 1) / LargePageBytes * LargePageBytes;
    void* memory = ::operator new(bytes, std::align_val_t(LargePageBytes));
#ifdef __linux__
    madvise(memory, bytes, MADV_HUGEPAGE);   // a hint only
#endif
    return memory;
}

void FreeLargePages(void* Block) noexcept
{
    ::operator delete(Block, std::align_val_t(LargePageBytes));
}

void AdviseLargePages(void* Block, std::size_t Bytes) noexcept
{
#ifdef __linux__
    const auto start = reinterpret_cast<std::uintptr_t>(Block);
    // The start rounds up and the end down, so memory outside the block is never advised: 3 MB
    // starting at address 1 MB gives 2 MB to 4 MB, one page.
    const std::uintptr_t first = (start + LargePageBytes - 1) / LargePageBytes * LargePageBytes;
    const std::uintptr_t end = (start + Bytes) / LargePageBytes * LargePageBytes;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_HUGEPAGE);
#else
    (void)Block;
    (void)Bytes;
#endif
}
