#include "platform/memory/LargePages.h"

#include <new>
#ifdef __linux__
#include <sys/mman.h>
#endif

void* AllocateLargePages(std::size_t Bytes)
{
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
