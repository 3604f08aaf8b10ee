// The worker thread an SDK stand-in delivers its callbacks on, in posting order, the way
// the real SDKs call back from threads of their own.
//
// Headless (frame-locked), the worker runs only at frame starts: the frame thread hands it
// what was posted before that frame start and waits until it has run, so every callback
// and the lines it logs land at a frame fixed by game time, in posting order. A callback
// posted by a callback waits for the next frame start.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

#include "engine/core/event.h"

namespace platform::detail {

class CallbackThread {
public:
    // Frame-locked when SetFrameLocked(true) was called before.
    CallbackThread();
    ~CallbackThread();  // Stop()
    // Drops the callbacks still queued and waits for the running one. An owner calls it
    // first thing in its destructor, so no callback sees the owner half destroyed.
    void Stop();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    // Threads made from now on: frame-locked or free-running (the default, again after a
    // world reset). Main thread.
    static void SetFrameLocked(bool locked);

    void Post(std::function<void()> callback);
    // Waits until every callback posted so far has run (frame-locked, it lets them run
    // now). Never call it from a callback.
    void Flush();
    std::thread::id id() const { return thread_.get_id(); }

private:
    void Run();
    void RunPostedBeforeNow();
    bool MayRun() const;  // under mutex_

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    uint64_t posted_ = 0;
    uint64_t ran_ = 0;      // callbacks run or dropped
    uint64_t allowed_ = 0;  // frame-locked: callbacks the frame thread let run so far
    bool busy_ = false;
    bool stopping_ = false;
    const bool frameLocked_;
    engine::EventToken hook_ = 0;
    std::thread thread_;
};

}  // namespace platform::detail
