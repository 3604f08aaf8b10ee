/*
 * Threads draw ids from an atomic counter, and one id is remembered as the main thread's.
 */
#include "foundation/thread_id.h"

#include <atomic>

namespace foundation {
namespace {

std::atomic<int> nextThreadId{1};

}  // namespace

int CurrentThreadId() {
    // The initialiser runs once per thread, at its first call, so the id stays fixed.
    thread_local const int id = nextThreadId.fetch_add(1);
    return id;
}

namespace {

std::atomic<int> mainThreadId{CurrentThreadId()};

}  // namespace

int MainThreadId() {
    return mainThreadId.load();
}

bool IsMainThread() {
    return CurrentThreadId() == mainThreadId.load();
}

void MarkCurrentThreadAsMain() {
    mainThreadId.store(CurrentThreadId());
}

}  // namespace foundation
