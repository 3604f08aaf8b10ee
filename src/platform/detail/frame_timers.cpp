#include "platform/detail/frame_timers.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/core/world.h"

namespace platform::detail {

FrameTimers::FrameTimers() {
    hook_ = engine::World::Get().AddPhaseHook(engine::FramePhase::FrameStart, [this] { RunDue(); });
}

FrameTimers::~FrameTimers() {
    engine::World::Get().RemovePhaseHook(engine::FramePhase::FrameStart, hook_);
}

void FrameTimers::After(double seconds, std::function<void()> action) {
    std::lock_guard lock(mutex_);
    // The clock is read on the main thread only, so the hook fixes the due time.
    timers_.push_back({std::max(0.0, seconds), std::nullopt, nextOrder_++, std::move(action)});
}

void FrameTimers::RunDue() {
    const double now = engine::Time::unscaledTime();
    // A timer first seen now was set during the previous frame: it counts from there.
    const double setAt = now - engine::Time::unscaledDeltaTime();
    std::vector<Timer> due;
    {
        std::lock_guard lock(mutex_);
        for (Timer& timer : timers_) {
            if (!timer.dueAt)
                timer.dueAt = setAt + timer.delay;
        }
        auto split = std::stable_partition(timers_.begin(), timers_.end(),
                                           [&](const Timer& t) { return *t.dueAt > now + 1e-9; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(timers_.end()));
        timers_.erase(split, timers_.end());
    }
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.dueAt != b.dueAt ? a.dueAt < b.dueAt : a.order < b.order;
    });
    for (Timer& timer : due)
        timer.action();
}

}  // namespace platform::detail
