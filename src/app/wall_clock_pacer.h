// Headless frames run as fast as they can, but while a web answer is awaited they advance
// no faster than the wall clock: a time-out counted in game seconds then lasts as long as
// in the window. A fresh request's answer is waited for between frames (up to a grace),
// so a prompt answer lands on the next frame even on a loaded machine.
#pragma once

#include <chrono>
#include <optional>

namespace app {

class WallClockPacer {
public:
    explicit WallClockPacer(float frameSeconds) : frame_(frameSeconds) {}
    // After each frame: waits, while an answer is awaited, until the wall clock has caught
    // up with the frames stepped since the wait began.
    void AfterFrame();

private:
    using Clock = std::chrono::steady_clock;
    std::chrono::duration<double> frame_;
    std::optional<Clock::time_point> since_;
    long frames_ = 0;
};

}  // namespace app
