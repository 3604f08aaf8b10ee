/*
 * Keeps one shared set of frame clocks. BeginFrame moves them once a frame and the getters only
 * read them; deltaTime alone switches to the fixed step while the in-step flag is set.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double time = 0;
    double unscaledTime = 0;
    double realtime = 0;
    float timeScale = 1;
    int64_t frameCount = 0;
    bool inFixedStep = false;
};

TimeState state;

}  // namespace

float Time::deltaTime() {
    return state.inFixedStep ? kFixedDeltaTime : state.deltaTime;
}
float Time::unscaledDeltaTime() {
    return state.unscaledDeltaTime;
}
double Time::time() {
    return state.time;
}
double Time::unscaledTime() {
    return state.unscaledTime;
}
double Time::realtimeSinceStartup() {
    return state.realtime;
}
float Time::timeScale() {
    return state.timeScale;
}
void Time::SetTimeScale(float scale) {
    // A negative scale becomes 0, so game time can stop but not run backwards.
    state.timeScale = std::max(0.0f, scale);
}
int64_t Time::frameCount() {
    return state.frameCount;
}
bool Time::inFixedTimeStep() {
    return state.inFixedStep;
}

void Time::Reset() {
    state = TimeState{};
}

void Time::BeginFrame(float rawDelta, bool scaledStandsStill) {
    rawDelta = std::max(0.0f, rawDelta);
    // The cap comes before the scale. A raw delta of 1.0 at scale 2 gives a deltaTime of 0.666,
    // adds 0.333 to unscaled time and the full 1.0 to real time.
    const float capped = std::min(rawDelta, kMaximumDeltaTime);
    state.unscaledDeltaTime = capped;
    state.deltaTime = scaledStandsStill ? 0.0f : capped * state.timeScale;
    state.time += state.deltaTime;
    state.unscaledTime += capped;
    state.realtime += rawDelta;
    ++state.frameCount;
}

void Time::SetInFixedStep(bool inStep) {
    state.inFixedStep = inStep;
}

}  // namespace engine
