// Delays of the stand-ins, counted on the engine's unscaled clock and fired on the main
// thread at the start of a frame, so a test that steps frames sees every delay end on
// the same frame each run. After() may be called from any thread.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "engine/core/event.h"

namespace platform::detail {

class FrameTimers {
public:
    FrameTimers();
    ~FrameTimers();
    FrameTimers(const FrameTimers&) = delete;
    FrameTimers& operator=(const FrameTimers&) = delete;

    // Runs `action` in the first frame at least `seconds` of unscaled time from now
    // (the next frame for 0).
    void After(double seconds, std::function<void()> action);

private:
    struct Timer {
        double delay;
        std::optional<double> dueAt;  // resolved on the main thread
        uint64_t order;
        std::function<void()> action;
    };
    void RunDue();

    std::mutex mutex_;
    std::vector<Timer> timers_;
    uint64_t nextOrder_ = 0;
    engine::EventToken hook_ = 0;
};

}  // namespace platform::detail
