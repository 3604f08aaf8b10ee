// Frame-spanning sequences as C++20 coroutines, hosted on a component (see
// Component::StartCoroutine). A Task starts suspended; its host runs it at once up to
// its first wait, then resumes it in the task phase of the frame once the wait is over.
//
//     engine::Task Blink() {
//         co_await engine::WaitForSeconds{0.5f};   // game seconds
//         co_await engine::NextFrame{};
//         co_await Fade();                          // nested task, runs to its end
//     }
//
// Write tasks as member or free functions taking parameters by value: a coroutine lambda
// that captures by reference dangles once the lambda is gone.
#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct NextFrame {};
struct WaitForSeconds {
    float seconds;  // game seconds: does not advance while timeScale is 0
};
struct WaitForSecondsRealtime {
    float seconds;  // real seconds
};
struct WaitUntil {
    std::function<bool()> condition;
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Task {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    enum class WaitKind { None, NextFrame, GameTime, RealTime, Until, Child };

    struct promise_type {
        WaitKind wait = WaitKind::None;
        int64_t waitFrame = 0;  // frame the wait began; waits end on a later frame
        double resumeAt = 0;    // for the time waits
        std::function<bool()> condition;
        bool conditionWanted = true;
        Handle child;  // owned: the nested task being awaited
        std::exception_ptr error;

        // Frames come from the recycling heap: a task started every frame or every bounce
        // reuses the frame of the one before.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;

        Task get_return_object() { return Task(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(NextFrame);
        std::suspend_always await_transform(WaitForSeconds w);
        std::suspend_always await_transform(WaitForSecondsRealtime w);
        std::suspend_always await_transform(WaitUntil w);
        std::suspend_always await_transform(WaitWhile w);

        struct ChildAwaiter {
            promise_type* parent;
            Handle child;
            bool await_ready();
            void await_suspend(std::coroutine_handle<>) {}
            void await_resume();
        };
        ChildAwaiter await_transform(Task&& child);
    };

    Task() = default;
    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task();

    bool valid() const { return bool(handle_); }
    bool done() const { return !handle_ || handle_.done(); }

    // Runs the task (its innermost nested task first) if its wait is over.
    // Returns true once the task has finished. Rethrows what the task threw.
    bool Step();
    // First run, up to the first wait.
    bool Begin();

    Handle release() { return std::exchange(handle_, {}); }

private:
    explicit Task(Handle h) : handle_(h) {}
    Handle handle_;
};

// Identifies a running task on its host; null when the task could not start.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const Coroutine&) const = default;
};

}  // namespace engine
