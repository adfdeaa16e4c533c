#pragma once
#include <cstddef>

// Hands memory that the program has freed back to the system. The C
// library keeps freed blocks for reuse; after a step that needed many
// megabytes only for a while (sorting a large order), they would stay
// counted against the program until something reused them.
void ReleaseFreedMemory();

// Lets freed blocks of up to 32 MB stay with the program for the next
// blocks it asks for, rather than going back to the system at once: memory
// fresh from the system costs a page fault per 4 KB before it is used,
// which on virtual machines costs more than the work written into it (the
// start-up builds several orders of a few megabytes one after the other).
// ReleaseFreedMemory still gives them back after a step that needed many.
// Called once, at the start of the program.
void KeepFreedMemoryForReuse();

// Readies Bytes of memory (at most 30 MB, within what is kept above) for
// the calling thread's next blocks in pages of 2 MB, where the system
// offers them (transparent huge pages): the first touch of such a page
// costs one fault instead of 512. The block goes back at once and, kept
// for reuse, serves the blocks asked for next. For start-up, which fills
// tens of megabytes of fresh memory (the dictionary, its index and orders,
// the windows) while the user waits. Needs KeepFreedMemoryForReuse first.
void PrepareLargePages(std::size_t Bytes);
