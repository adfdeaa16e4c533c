#pragma once
// Memory for the words of documents.
//
// An import makes hundreds of thousands of words of one size and closing a
// document frees them all at once. The pool hands out blocks of one size
// from slabs of two megabytes (one huge page each, which the kernel clears
// in one go), in the order they are made (a walk over new words then reads
// memory in order), needing no clearing beyond what the word sets; it
// keeps freed blocks on a list for the next words of the same thread, so
// that freeing a word is one store. When a list of words goes, the slabs
// left wholly free beyond a reserve go back to the system, so that closing
// a very large document gives most of its memory back. The reserve is 64 MB
// (the words of about two megabytes of Chinese text) plus as much as the
// words still in use take.
#include <cstddef>

namespace WordPool {

// A block of Size bytes; sizes other than the word's go to the heap.
void* Allocate(std::size_t Size);
// Gives back a block that Allocate returned for the same Size.
void Free(void* Block, std::size_t Size) noexcept;

// Gives the slabs of this thread none of whose blocks is in use back to the
// heap, when enough blocks are free to make the look worth it; returns how
// many went.
std::size_t ReleaseFreeSlabs();
// The slabs this thread holds.
std::size_t SlabCount();
// The free memory this thread keeps for new words (rounded down to whole
// slabs).
void SetFreeReserve(std::size_t Bytes);
std::size_t FreeReserve();

} // namespace WordPool
