// The recycling heap behind Bullet, SQLite and coroutine frames: blocks keep what they hold
// through a reallocation, a freed block serves the next request of its class, and large
// blocks go straight back to malloc.
#include "engine/core/detail/recycling_heap.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

namespace engine::detail {
namespace {

TEST(RecyclingHeap, BlocksAreAlignedAndHoldWhatTheyAskedFor) {
    struct Case {
        size_t size;
        size_t usable;  // at least
    };
    for (const Case c : {Case{0, 1}, Case{1, 32}, Case{32, 32}, Case{33, 64}, Case{1000, 1024},
                         Case{(1 << 20) + 1, (1 << 20) + 1}}) {
        void* block = RecycledAllocate(c.size);
        ASSERT_NE(block, nullptr) << c.size;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(block) % 16, 0u) << c.size;
        EXPECT_GE(RecycledSize(block), c.usable) << c.size;
        EXPECT_EQ(RecycledSize(block), RecycledRoundUp(c.size)) << c.size;
        std::memset(block, 0xab, RecycledSize(block));
        RecycledFree(block);
    }
    RecycledFree(nullptr);
}

TEST(RecyclingHeap, AFreedBlockServesTheNextRequestOfItsClass) {
    void* first = RecycledAllocate(200);
    RecycledFree(first);
    void* again = RecycledAllocate(150);  // the same 256-byte class
    EXPECT_EQ(again, first);
    void* other = RecycledAllocate(600);  // another class: not that block
    EXPECT_NE(other, first);
    RecycledFree(again);
    RecycledFree(other);
}

TEST(RecyclingHeap, ReallocationKeepsTheContentsAcrossClasses) {
    auto* text = static_cast<char*>(RecycledAllocate(20));
    std::strcpy(text, "nineteen characters");
    text = static_cast<char*>(RecycledReallocate(text, 25));  // same class: in place
    EXPECT_STREQ(text, "nineteen characters");
    text = static_cast<char*>(RecycledReallocate(text, 5000));
    EXPECT_STREQ(text, "nineteen characters");
    text = static_cast<char*>(RecycledReallocate(text, 3 << 20));  // a large block
    EXPECT_STREQ(text, "nineteen characters");
    text = static_cast<char*>(RecycledReallocate(text, 40));
    EXPECT_STREQ(text, "nineteen characters");
    EXPECT_EQ(RecycledReallocate(text, 0), nullptr);
    void* fresh = RecycledReallocate(nullptr, 64);
    EXPECT_NE(fresh, nullptr);
    RecycledFree(fresh);
}

}  // namespace
}  // namespace engine::detail
