#pragma once
// Memory for the words of documents.
//
// An import makes hundreds of thousands of words of one size and closing a
// document frees them all at once. The general heap keeps blocks of this
// size outside its fast caches, so every such free coalesces neighbours and
// every new word splits them again. The pool hands out blocks of one size
// from large slabs instead, in the order they are made (a walk over new
// words then reads memory in order), and keeps freed blocks on a list for
// the next words of the same thread. Slabs stay with the process, as the
// heap's own arenas do.
#include <cstddef>

namespace WordPool {

// A block of Size bytes; sizes other than the word's go to the heap.
void* Allocate(std::size_t Size);
// Gives back a block that Allocate returned for the same Size.
void Free(void* Block, std::size_t Size) noexcept;

} // namespace WordPool
