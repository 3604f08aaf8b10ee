/*
 * Splits elapsed time into due intervals and countdown digits: with a 300-second interval, 100
 * seconds leave 3 minutes 20 and nothing due, while 650 give 0 minutes 0 and two intervals due.
 */
#include "meta/spirit_timer.h"

#include <algorithm>
#include <cstdio>

namespace meta {

SpiritTimerStep SpiritTimerAt(int64_t elapsedSeconds, int respiritTime) {
    const int64_t e = std::max<int64_t>(elapsedSeconds, 0);
    const int64_t rt = std::max(respiritTime, 0);
    const int64_t r = rt - e;
    SpiritTimerStep step;
    step.minutes = r <= -60 ? 0 : int(std::max<int64_t>(r / 60, 0));
    step.seconds = int(std::max<int64_t>(r % 60, 0));
    if (rt > 0 && e > rt)
        step.intervalsDue = int(std::min<int64_t>(e / rt, 1'000'000'000));
    return step;
}

std::string FormatCountdown(int minutes, int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

}  // namespace meta
