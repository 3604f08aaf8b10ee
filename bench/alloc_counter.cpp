/*
 * Replaces malloc, calloc, realloc, free and the C++ operators new and delete with versions that
 * count a request and then hand it to the next allocator. The operators reach that allocator
 * through the Next functions, not through the malloc defined here, so one new is counted once.
 * Counting comes before allocating, so a request that fails is counted too, and frees lower no
 * counter. While attribution is on, a counted request also has its stack searched for a library
 * frame.
 */
#include "alloc_counter.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

// These counters are constant-initialized, so allocations made before other static constructors
// run are already counted.
std::atomic<uint64_t> allocations{0};
std::atomic<uint64_t> libraryAllocations{0};
std::atomic<uint64_t> bytes{0};
std::atomic<uint64_t> libraryBytes{0};
std::atomic<bool> attributing{false};
// Set while this thread is inside a stack walk, so that an allocation made by the walk does not
// start another one.
thread_local bool walking = false;
thread_local uint64_t threadAllocations = 0;

// The allocator after ours in the lookup order: glibc's, or the address sanitizer's when it
// is linked in, so the counter works under both. Until dlsym has found it (dlsym itself may
// allocate), requests are served from a small buffer that is never freed.
using MallocFunction = void* (*)(std::size_t);
using CallocFunction = void* (*)(std::size_t, std::size_t);
using ReallocFunction = void* (*)(void*, std::size_t);
using FreeFunction = void (*)(void*);
MallocFunction nextMalloc = nullptr;
CallocFunction nextCalloc = nullptr;
ReallocFunction nextRealloc = nullptr;
FreeFunction nextFree = nullptr;
// True during the dlsym calls, when a nested allocation must use the buffer instead of starting
// the lookup again.
bool resolving = false;
alignas(16) char bootstrap[16384];
std::size_t bootstrapUsed = 0;

// nextFree is assigned last because Resolved tests only that pointer: once it is set, the other
// three have been looked up as well.
void ResolveNext() {
    resolving = true;
    nextMalloc = reinterpret_cast<MallocFunction>(dlsym(RTLD_NEXT, "malloc"));
    nextCalloc = reinterpret_cast<CallocFunction>(dlsym(RTLD_NEXT, "calloc"));
    nextRealloc = reinterpret_cast<ReallocFunction>(dlsym(RTLD_NEXT, "realloc"));
    nextFree = reinterpret_cast<FreeFunction>(dlsym(RTLD_NEXT, "free"));
    resolving = false;
}

bool Resolved() {
    if (!nextFree && !resolving)
        ResolveNext();
    return nextFree != nullptr;
}

// Rounds the size up to a multiple of 16 so that the next block stays 16-byte aligned: 20 becomes
// 35 / 16 * 16 = 32. Returns null when the buffer has no room left.
void* Bootstrap(std::size_t size) {
    const std::size_t rounded = (size + 15) / 16 * 16;
    if (bootstrapUsed + rounded > sizeof(bootstrap))
        return nullptr;
    void* p = bootstrap + bootstrapUsed;
    bootstrapUsed += rounded;
    return p;
}

// Tells blocks of the static buffer apart by address. The next allocator never issued them, so
// they must not reach its free or realloc.
bool FromBootstrap(const void* p) {
    return p >= bootstrap && p < bootstrap + sizeof(bootstrap);
}

void* NextMalloc(std::size_t size) {
    return Resolved() ? nextMalloc(size) : Bootstrap(size);
}

void* NextCalloc(std::size_t count, std::size_t size) {
    // Buffer blocks are handed out once and never reused, so they need no clearing.
    return Resolved() ? nextCalloc(count, size) : Bootstrap(count * size);  // zeroed: static
}

void* NextRealloc(void* p, std::size_t size) {
    if (!FromBootstrap(p))
        return Resolved() ? nextRealloc(p, size) : Bootstrap(size);
    // The length of a buffer block is not recorded, so the copy is bounded by the new size and by
    // the end of the buffer: a block at offset 16000 grown to 1000 bytes copies 384.
    void* moved = NextMalloc(size);
    if (moved)
        std::memcpy(
            moved, p,
            std::min<std::size_t>(size, bootstrap + sizeof(bootstrap) - static_cast<char*>(p)));
    return moved;
}

void NextFree(void* p) {
    if (p && !FromBootstrap(p) && Resolved())
        nextFree(p);
}

// Matches case-sensitive parts of an object file's path. "libGL" also covers names such as libGLX,
// but not libEGL, which has its own entry.
bool IsLibrary(const char* path) {
    static const char* const kLibraries[] = {"/dri/",    "libGL",   "libEGL",     "libgbm",
                                             "libglapi", "libLLVM", "libgallium", "libSDL2"};
    for (const char* name : kLibraries) {
        if (std::strstr(path, name))
            return true;
    }
    return false;
}

// Looks at no more than the 64 innermost frames. One library frame is enough, so engine code
// called back from a library counts as the library's.
bool FromLibrary() {
    void* frames[64];
    const int count = backtrace(frames, 64);
    for (int i = 0; i < count; ++i) {
        Dl_info info{};
        if (dladdr(frames[i], &info) && info.dli_fname && IsLibrary(info.dli_fname))
            return true;
    }
    return false;
}

void Attribute(std::size_t size) {
    if (!attributing.load(std::memory_order_relaxed) || walking)
        return;
    walking = true;  // backtrace may allocate once, on its first call
    if (FromLibrary()) {
        libraryAllocations.fetch_add(1, std::memory_order_relaxed);
        libraryBytes.fetch_add(size, std::memory_order_relaxed);
    }
    walking = false;
}

// Each counter is updated atomically on its own. Relaxed order suffices for totals, but two
// counters read together may come from slightly different moments.
void Count(std::size_t size) {
    ++threadAllocations;
    allocations.fetch_add(1, std::memory_order_relaxed);
    bytes.fetch_add(size, std::memory_order_relaxed);
    Attribute(size);
}

void* Allocate(std::size_t size) {
    Count(size);
    // A request for zero bytes asks for one, so that null can only mean failure; the byte count
    // still records zero.
    if (void* p = NextMalloc(size ? size : 1))
        return p;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t align) {
    Count(size);
    const std::size_t alignment = std::size_t(align);
    // Rounds the size up to a multiple of the alignment, as aligned_alloc traditionally requires:
    // 100 bytes at 64 become 128, and zero becomes 64.
    const std::size_t rounded = (size + alignment - 1) / alignment * alignment;
    if (void* p = std::aligned_alloc(alignment, rounded ? rounded : alignment))
        return p;
    throw std::bad_alloc();
}

}  // namespace

namespace bench {

uint64_t AllocationCount() {
    return allocations.load(std::memory_order_relaxed);
}

uint64_t ThreadAllocationCount() {
    return threadAllocations;
}

uint64_t LibraryAllocationCount() {
    return libraryAllocations.load(std::memory_order_relaxed);
}

uint64_t AllocatedBytes() {
    return bytes.load(std::memory_order_relaxed);
}

uint64_t LibraryAllocatedBytes() {
    return libraryBytes.load(std::memory_order_relaxed);
}

Attribution::Attribution() {
    // The flag is shared by all threads, so allocations on other threads are walked as well.
    attributing.store(true);
}

Attribution::~Attribution() {
    attributing.store(false);
}

size_t HeapInUse() {
    // Taken from the allocator's own statistics, so unlike the counters above it falls when memory
    // is freed.
    return mallinfo2().uordblks;
}

}  // namespace bench

// The C allocator too: libraries (Bullet, SQLite, the GL driver) call malloc directly.
extern "C" void* malloc(std::size_t size) noexcept {
    Count(size);
    return NextMalloc(size);
}
extern "C" void* calloc(std::size_t count, std::size_t size) noexcept {
    Count(count * size);
    return NextCalloc(count, size);
}
extern "C" void* realloc(void* p, std::size_t size) noexcept {
    Count(size);
    return NextRealloc(p, size);
}
extern "C" void free(void* p) noexcept {
    NextFree(p);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        // Allocate reports failure by throwing, while the nothrow form must return null.
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return AllocateAligned(size, align);
}
void operator delete(void* p) noexcept {
    NextFree(p);
}
void operator delete[](void* p) noexcept {
    NextFree(p);
}
// The size and alignment passed to the delete operators are not needed: free takes blocks from
// malloc and aligned_alloc alike.
void operator delete(void* p, std::size_t) noexcept {
    NextFree(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    NextFree(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    NextFree(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    NextFree(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    NextFree(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    NextFree(p);
}
