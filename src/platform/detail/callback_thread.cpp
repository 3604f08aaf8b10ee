/*
 * One thread takes callbacks off a locked queue and runs them in order, while a single condition
 * variable wakes the worker for new work or a stop, and Flush for idleness.
 */
#include "platform/detail/callback_thread.h"

namespace platform::detail {

CallbackThread::CallbackThread() : thread_([this] { Run(); }) {}

CallbackThread::~CallbackThread() {
    Stop();
}

void CallbackThread::Stop() {
    // A second call, such as the destructor's after an owner's, returns here.
    if (!thread_.joinable())
        return;
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

void CallbackThread::Post(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(callback));
    }
    changed_.notify_all();
}

void CallbackThread::Flush() {
    std::unique_lock lock(mutex_);
    // The busy flag covers a callback already popped but still running.
    changed_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_)
            return;
        std::function<void()> callback = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        // Unlocked so that the callback can itself post.
        lock.unlock();
        callback();
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace platform::detail
