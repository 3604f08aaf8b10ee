/*
 * Serves a request from the free list of its size class, or from malloc when that list is empty. A
 * header in front of each block records its class and usable size, so freeing, resizing and
 * measuring need only the pointer. One mutex guards the lists of all classes; malloc and free run
 * outside it.
 */
#include "engine/core/detail/recycling_heap.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <mutex>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define SPINDROP_POISON(p, n) ASAN_POISON_MEMORY_REGION(p, n)
#define SPINDROP_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION(p, n)
#else
#define SPINDROP_POISON(p, n) ((void)(p), (void)(n))
#define SPINDROP_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace engine::detail {
namespace {

constexpr size_t kMinShift = 5;   // 32 bytes
constexpr size_t kMaxShift = 20;  // 1 MiB
constexpr size_t kClasses = kMaxShift - kMinShift + 1;
constexpr uint32_t kLarge = UINT32_MAX;

// Before each block, keeping the block 16-byte aligned.
struct alignas(16) Header {
    uint32_t sizeClass;
    size_t size;  // usable bytes
};

// Written over the start of a kept block, so the lists need no memory of their own; even the
// 32-byte class has room for the pointer.
struct FreeBlock {
    FreeBlock* next;
};

struct Heap {
    std::mutex mutex;
    std::array<FreeBlock*, kClasses> free{};
};

Heap& TheHeap() {
    // Never destroyed: libraries free their blocks during static destruction.
    static Heap* heap = new Heap();
    return *heap;
}

// Rounds up to a power of two through the bit width of size - 1: 33 gives 6, so 64 bytes and class
// 1, while 32 gives 5 and class 0. Size 0 counts as 1 and lands in class 0.
uint32_t ClassOf(size_t size) {
    if (size > (size_t(1) << kMaxShift))
        return kLarge;
    const size_t shift = std::max(kMinShift, size_t(std::bit_width(std::max<size_t>(size, 1) - 1)));
    return uint32_t(shift - kMinShift);
}

size_t ClassSize(uint32_t sizeClass) {
    return size_t(1) << (sizeClass + kMinShift);
}

Header* HeaderOf(const void* block) {
    return static_cast<Header*>(const_cast<void*>(block)) - 1;
}

}  // namespace

void* RecycledAllocate(size_t size) {
    const uint32_t sizeClass = ClassOf(size);
    const size_t usable = sizeClass == kLarge ? size : ClassSize(sizeClass);
    if (sizeClass != kLarge) {
        Heap& heap = TheHeap();
        std::lock_guard lock(heap.mutex);
        if (FreeBlock* block = heap.free[sizeClass]) {
            SPINDROP_UNPOISON(block, usable);
            heap.free[sizeClass] = block->next;
            // Its header still holds the right values, since a block never changes class.
            return block;
        }
    }
    auto* header = static_cast<Header*>(std::malloc(sizeof(Header) + usable));
    if (!header)
        return nullptr;
    header->sizeClass = sizeClass;
    header->size = usable;
    return header + 1;
}

void RecycledFree(void* block) {
    if (!block)
        return;
    Header* header = HeaderOf(block);
    if (header->sizeClass == kLarge) {
        std::free(header);
        return;
    }
    Heap& heap = TheHeap();
    std::lock_guard lock(heap.mutex);
    auto* node = static_cast<FreeBlock*>(block);
    node->next = heap.free[header->sizeClass];
    heap.free[header->sizeClass] = node;
    // The link stays readable for the list; only the bytes after it are poisoned.
    SPINDROP_POISON(static_cast<char*>(block) + sizeof(FreeBlock),
                    header->size - sizeof(FreeBlock));
}

void* RecycledReallocate(void* block, size_t size) {
    if (!block)
        return RecycledAllocate(size);
    if (size == 0) {
        RecycledFree(block);
        return nullptr;
    }
    const size_t old = RecycledSize(block);
    // A 64-byte block resized to 40 stays where it is; at 32 it belongs to class 0 and moves.
    if (size <= old && ClassOf(size) == HeaderOf(block)->sizeClass)
        return block;
    void* grown = RecycledAllocate(size);
    // On failure the old block is untouched and still belongs to the caller.
    if (!grown)
        return nullptr;
    std::memcpy(grown, block, std::min(old, size));
    RecycledFree(block);
    return grown;
}

size_t RecycledSize(const void* block) {
    return block ? HeaderOf(block)->size : 0;
}

size_t RecycledRoundUp(size_t size) {
    const uint32_t sizeClass = ClassOf(size);
    return sizeClass == kLarge ? size : ClassSize(sizeClass);
}

}  // namespace engine::detail
