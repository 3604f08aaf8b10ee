#include "meta/spirit_timer.h"

#include <gtest/gtest.h>

namespace meta {
namespace {

TEST(SpiritTimerTest, CountdownAndIntervalsDueFollowTheElapsedSeconds) {
    const struct {
        int64_t elapsed;
        int respiritTime;
        int due;
        const char* shown;
    } cases[] = {
        {0, 300, 0, "05:00"},    {1, 300, 0, "04:59"},
        {300, 300, 0, "00:00"},   // exactly one interval: nothing added yet
        {301, 300, 1, "00:00"},   // one point, the rest of the time dropped
        {1000, 300, 3, "00:00"},  // three whole intervals
        {-50, 300, 0, "05:00"},   // a start in the future shows the whole interval
        {61, 30, 2, "00:00"},     // far past the interval: minutes stay at 0
        {10, 0, 0, "00:00"},      // a broken interval never credits
    };
    for (const auto& c : cases) {
        const SpiritTimerStep step = SpiritTimerAt(c.elapsed, c.respiritTime);
        EXPECT_EQ(step.intervalsDue, c.due) << c.elapsed << " of " << c.respiritTime;
        EXPECT_EQ(FormatCountdown(step.minutes, step.seconds), c.shown)
            << c.elapsed << " of " << c.respiritTime;
    }
}

TEST(SpiritTimerTest, LongCountdownsKeepAllTheirMinuteDigits) {
    const SpiritTimerStep step = SpiritTimerAt(0, 6000);
    EXPECT_EQ(FormatCountdown(step.minutes, step.seconds), "100:00");
}

}  // namespace
}  // namespace meta
