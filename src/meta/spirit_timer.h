// The arithmetic of stamina regeneration: from the seconds since the running interval
// began, the whole intervals due and the countdown to show. Pure, so the component that
// reads the clock and the store stays thin.
#pragma once

#include <cstdint>
#include <string>

namespace meta {

struct SpiritTimerStep {
    int intervalsDue = 0;  // whole intervals elapsed, only once more than one has passed
    int minutes = 0;       // countdown to the next point; never negative
    int seconds = 0;
};

// `elapsedSeconds` may be negative (a start time in the future): it counts as 0.
// `respiritTime` is the interval in seconds; at or below 0 nothing is ever due.
SpiritTimerStep SpiritTimerAt(int64_t elapsedSeconds, int respiritTime);

// "mm:ss" with at least two digits each.
std::string FormatCountdown(int minutes, int seconds);

}  // namespace meta
