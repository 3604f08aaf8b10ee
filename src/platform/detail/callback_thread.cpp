#include "platform/detail/callback_thread.h"

#include <atomic>

#include "engine/core/world.h"

namespace platform::detail {
namespace {

std::atomic<bool> frameLockedDefault{false};

}  // namespace

CallbackThread::CallbackThread()
    : frameLocked_(frameLockedDefault.load()), thread_([this] { Run(); }) {
    if (frameLocked_) {
        hook_ = engine::World::Get().AddPhaseHook(engine::FramePhase::FrameStart,
                                                  [this] { RunPostedBeforeNow(); });
    }
}

CallbackThread::~CallbackThread() {
    Stop();
}

void CallbackThread::SetFrameLocked(bool locked) {
    static const engine::EventToken unlockOnReset = [] {
        engine::World::AddResetHook([] { frameLockedDefault = false; });
        return engine::EventToken{};
    }();
    (void)unlockOnReset;
    frameLockedDefault = locked;
}

void CallbackThread::Stop() {
    if (!thread_.joinable())
        return;
    if (frameLocked_)
        engine::World::Get().RemovePhaseHook(engine::FramePhase::FrameStart, hook_);
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        ran_ += queue_.size();
        queue_.clear();
    }
    changed_.notify_all();
    thread_.join();
}

void CallbackThread::Post(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(callback));
        ++posted_;
    }
    changed_.notify_all();
}

void CallbackThread::RunPostedBeforeNow() {
    std::unique_lock lock(mutex_);
    const uint64_t target = posted_;
    allowed_ = target;
    // Most frames have nothing posted: waking the worker for nothing would cost the frame a
    // context switch.
    if (ran_ >= target)
        return;
    changed_.notify_all();
    changed_.wait(lock, [&] { return stopping_ || ran_ >= target; });
}

void CallbackThread::Flush() {
    if (frameLocked_) {
        RunPostedBeforeNow();
        return;
    }
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return stopping_ || (queue_.empty() && !busy_); });
}

bool CallbackThread::MayRun() const {
    return !queue_.empty() && (!frameLocked_ || ran_ < allowed_);
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    while (true) {
        changed_.wait(lock, [this] { return stopping_ || MayRun(); });
        if (stopping_)
            return;
        std::function<void()> callback = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        callback();
        lock.lock();
        busy_ = false;
        ++ran_;
        changed_.notify_all();
    }
}

}  // namespace platform::detail
