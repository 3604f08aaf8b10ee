// The worker thread an SDK stand-in delivers its callbacks on, in posting order, the way
// the real SDKs call back from threads of their own.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace platform::detail {

class CallbackThread {
public:
    CallbackThread();
    ~CallbackThread();  // Stop()
    // Drops the callbacks still queued and waits for the running one. An owner calls it
    // first thing in its destructor, so no callback sees the owner half destroyed.
    void Stop();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Post(std::function<void()> callback);
    // Waits until every callback posted so far has run. Never call it from a callback.
    void Flush();
    std::thread::id id() const { return thread_.get_id(); }

private:
    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::function<void()>> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform::detail
