#include "platform/memory/FreedMemory.h"

#include <cstdlib>   // defines __GLIBC__ with the GNU C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

void ReleaseFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void KeepFreedMemoryForReuse()
{
#if defined(__GLIBC__)
    constexpr int KeptBytes = 32 << 20;
    mallopt(M_MMAP_THRESHOLD, KeptBytes);
    mallopt(M_TRIM_THRESHOLD, KeptBytes);
#endif
}
