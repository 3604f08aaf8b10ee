// Frame clocks. All values are seconds; "game" time is scaled by timeScale.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    static constexpr float kMaximumDeltaTime = 0.333f;
    static constexpr float kFixedDeltaTime = 0.02f;

    static float deltaTime();          // scaled, capped at kMaximumDeltaTime
    static float unscaledDeltaTime();  // capped like deltaTime, not scaled
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static double time();  // game seconds since start, at the start of the frame
    static double unscaledTime();
    static double realtimeSinceStartup();
    static float timeScale();
    static void SetTimeScale(float scale);
    static int64_t frameCount();
    static bool inFixedTimeStep();

private:
    friend class World;
    static void Reset();
    // With `scaledStandsStill` (a suspended world) game time does not advance.
    static void BeginFrame(float rawDelta, bool scaledStandsStill = false);
    static void SetInFixedStep(bool inStep);
};

}  // namespace engine
