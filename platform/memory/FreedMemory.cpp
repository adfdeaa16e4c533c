#include "platform/memory/FreedMemory.h"

#include <cstdlib>   // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>

#include "platform/memory/LargePages.h"

namespace {

constexpr std::size_t KeptBytes = 32 << 20;

}  // namespace

void ReleaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, int(KeptBytes));
    mallopt(M_TRIM_THRESHOLD, int(KeptBytes));
#endif
}

void PrepareLargePages(std::size_t Bytes)
{
#if defined(__GLIBC__)
    // A block above the thresholds would be mapped apart and unmapped
    // when freed, leaving nothing for the next blocks.
    Bytes = std::min(Bytes, KeptBytes - LargePageBytes);
    void* block = Bytes > 0 ? std::malloc(Bytes) : nullptr;
    if (!block)
        return;
    AdviseLargePages(block, Bytes);
    std::free(block);
#else
    (void)Bytes;
#endif
}
