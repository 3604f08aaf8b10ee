// Blocks handed back are kept for the next request of their size class instead of going
// back to malloc, so a steady frame that makes and drops the same objects (Bullet's tree
// nodes and proxies, SQLite's statement memory, coroutine frames) asks malloc for nothing.
// Power-of-two classes from 32 bytes to 1 MiB; larger blocks go straight to malloc. Kept
// blocks are never released: the heap holds at most what its users held at their peak.
// Safe from any thread. Under the address sanitizer a kept block is poisoned until reused.
#pragma once

#include <cstddef>

namespace engine::detail {

// 16-byte aligned; null when malloc fails.
void* RecycledAllocate(size_t size);
// Null is ignored.
void RecycledFree(void* block);
// Null: a new block; size 0: frees and returns null.
void* RecycledReallocate(void* block, size_t size);
// Bytes usable in a block from RecycledAllocate.
size_t RecycledSize(const void* block);
// What RecycledAllocate(size) would make usable.
size_t RecycledRoundUp(size_t size);

}  // namespace engine::detail
