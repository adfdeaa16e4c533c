#pragma once
// Memory for a large table that is probed anywhere: aligned to a large
// page (2 MB) and, on Linux, asked of the kernel as transparent huge pages
// before it is first written, so that the probes do not also miss the
// processor's address cache. Without huge pages the block works the same.
#include <cstddef>

constexpr std::size_t LargePageBytes = std::size_t(2) << 20;

// At least Bytes, rounded up to whole large pages; throws std::bad_alloc.
void* AllocateLargePages(std::size_t Bytes);
// Gives back a block from AllocateLargePages.
void FreeLargePages(void* Block) noexcept;

// Asks for huge pages under the whole large pages inside a block that
// nothing has written yet (a large buffer fresh from the allocator), so
// that filling it and walking it later take a page fault per 2 MB rather
// than per 4 KB. A hint only; small blocks are left alone.
void AdviseLargePages(void* Block, std::size_t Bytes) noexcept;
