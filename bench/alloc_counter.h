// Counts every heap allocation of the process: operator new, malloc, calloc and realloc
// (the benchmarks and one test link replacements that count, then call the allocator after
// them: glibc's, or the address sanitizer's), so a benchmark can report allocations per
// steady frame. Heap figures come from malloc's own
// totals.
#pragma once

#include <cstddef>
#include <cstdint>

namespace bench {

uint64_t AllocationCount();
// Those made on the calling thread only.
uint64_t ThreadAllocationCount();
// Allocations made while attributing whose call stack passes through the GL driver or the
// window system library (Mesa, libGL/EGL, LLVM, SDL): theirs, not the engine's.
uint64_t LibraryAllocationCount();
// Bytes asked for by all allocations, and by those attributed to the libraries above.
uint64_t AllocatedBytes();
uint64_t LibraryAllocatedBytes();

// While alive, each allocation walks its stack to tell the engine's from the libraries'.
// Slow: for untimed frames only.
class Attribution {
public:
    Attribution();
    ~Attribution();
    Attribution(const Attribution&) = delete;
    Attribution& operator=(const Attribution&) = delete;
};
// Bytes in use on the heap now.
size_t HeapInUse();

// Allocations made between construction and perFrame(frames).
class AllocationMeter {
public:
    AllocationMeter() : start_(AllocationCount()) {}
    double perFrame(uint64_t frames) const {
        return frames ? double(AllocationCount() - start_) / double(frames) : 0.0;
    }

private:
    uint64_t start_;
};

}  // namespace bench
