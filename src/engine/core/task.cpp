/*
 * Drives coroutine tasks from outside: a co_await records on the promise what the task waits for,
 * and a later Step tests that record and resumes the coroutine once it holds. Begin runs the first
 * stretch without testing a wait. Step goes down the chain of child handles, because a parent
 * waiting for a child is not ready until that child has finished. The promise keeps an exception
 * only until Resume rethrows it to whoever resumed that task.
 */
#include "engine/core/task.h"

#include <new>

#include "engine/core/detail/recycling_heap.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using Handle = Task::Handle;

// Each real wait needs a later frame as well as its own test. A wait recorded in frame 10 fails in
// frame 10 and can pass from frame 11, so a wait of 0 seconds still costs a frame, and a condition
// is not called in the frame that set it.
bool WaitOver(const Task::promise_type& p) {
    const bool laterFrame = Time::frameCount() > p.waitFrame;
    switch (p.wait) {
        case Task::WaitKind::None:
            return true;
        case Task::WaitKind::NextFrame:
            return laterFrame;
        case Task::WaitKind::GameTime:
            return laterFrame && Time::time() >= p.resumeAt;
        case Task::WaitKind::RealTime:
            return laterFrame && Time::realtimeSinceStartup() >= p.resumeAt;
        case Task::WaitKind::Until:
            return laterFrame && p.condition() == p.conditionWanted;
        case Task::WaitKind::Child:
            return false;
    }
    return true;
}

void Resume(Handle h) {
    // Cleared before the resume, because the body records its next wait while it runs; clearing
    // afterwards would wipe that out.
    h.promise().wait = Task::WaitKind::None;
    h.resume();
    if (h.promise().error)
        std::rethrow_exception(std::exchange(h.promise().error, nullptr));
}

// Advances the innermost task; returns true when `h` itself has finished.
bool Advance(Handle h) {
    auto& p = h.promise();
    if (p.child) {
        if (!Advance(p.child))
            return false;
        p.child.destroy();
        // The slot is emptied before the parent runs, since the parent may await another task at
        // once and store it here.
        p.child = {};
        Resume(h);  // the parent goes on in the same frame its child ended
        return h.done();
    }
    if (!WaitOver(p))
        return false;
    Resume(h);
    return h.done();
}

}  // namespace

void* Task::promise_type::operator new(std::size_t size) {
    if (void* frame = detail::RecycledAllocate(size))
        return frame;
    throw std::bad_alloc();
}

void Task::promise_type::operator delete(void* frame, std::size_t) noexcept {
    detail::RecycledFree(frame);
}

std::suspend_always Task::promise_type::await_transform(NextFrame) {
    wait = WaitKind::NextFrame;
    waitFrame = Time::frameCount();
    return {};
}

std::suspend_always Task::promise_type::await_transform(WaitForSeconds w) {
    wait = WaitKind::GameTime;
    waitFrame = Time::frameCount();
    resumeAt = Time::time() + double(w.seconds);
    return {};
}

std::suspend_always Task::promise_type::await_transform(WaitForSecondsRealtime w) {
    wait = WaitKind::RealTime;
    waitFrame = Time::frameCount();
    resumeAt = Time::realtimeSinceStartup() + double(w.seconds);
    return {};
}

std::suspend_always Task::promise_type::await_transform(WaitUntil w) {
    wait = WaitKind::Until;
    waitFrame = Time::frameCount();
    condition = std::move(w.condition);
    conditionWanted = true;
    return {};
}

std::suspend_always Task::promise_type::await_transform(WaitWhile w) {
    wait = WaitKind::Until;
    waitFrame = Time::frameCount();
    condition = std::move(w.condition);
    conditionWanted = false;
    return {};
}

// release() moves ownership of the frame to the awaiter, so the emptied Task does not destroy it
// at the end of the co_await.
Task::promise_type::ChildAwaiter Task::promise_type::await_transform(Task&& childTask) {
    return ChildAwaiter{this, childTask.release()};
}

// Runs inside the parent's own body, so what the child throws in its first stretch surfaces at the
// parent's co_await. Returning true lets the parent go on without suspending.
bool Task::promise_type::ChildAwaiter::await_ready() {
    if (!child)
        return true;
    try {
        Resume(child);  // a nested task starts at once, like a started one
    } catch (...) {
        child.destroy();
        child = {};
        throw;
    }
    if (child.done()) {
        child.destroy();
        child = {};
        return true;
    }
    parent->wait = WaitKind::Child;
    parent->child = child;
    return false;
}

void Task::promise_type::ChildAwaiter::await_resume() {}

Task& Task::operator=(Task&& other) noexcept {
    if (this != &other) {
        this->~Task();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Task::~Task() {
    if (!handle_)
        return;
    // Destroy nested tasks innermost first.
    Handle h = handle_;
    while (h) {
        // Read before destroy(), because the promise holding this handle lives in the frame being
        // freed.
        Handle child = h.promise().child;
        h.promise().child = {};
        h.destroy();
        h = child;
    }
}

bool Task::Begin() {
    if (!handle_)
        return true;
    Resume(handle_);
    return handle_.done();
}

bool Task::Step() {
    // A coroutine at its final suspend point must not be resumed, so a finished task is answered
    // here.
    if (!handle_ || handle_.done())
        return true;
    return Advance(handle_);
}

}  // namespace engine
