#pragma once
// Hands memory that the program has freed back to the system. The C
// library keeps freed blocks for reuse; after a step that needed many
// megabytes only for a while (sorting a large order), they would stay
// counted against the program until something reused them.
void ReleaseFreedMemory();
