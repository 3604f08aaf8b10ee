// Scripted taps for --press: in the frame asked for, the primary pointer goes down at the
// centre of the named UI object's rectangle; it comes up there the next frame. The events
// go through the engine's input, so the event system routes them as it would a finger.
#pragma once

#include <vector>

#include "app/player_options.h"
#include "engine/core/event.h"
#include "engine/core/math.h"

namespace app {

class UiPresses {
public:
    explicit UiPresses(std::vector<UiPress> presses);
    ~UiPresses();
    UiPresses(const UiPresses&) = delete;
    UiPresses& operator=(const UiPresses&) = delete;

private:
    // Runs at the start of every frame, before input is sampled.
    void OnFrameStart();

    std::vector<UiPress> presses_;
    std::vector<engine::Vector2> releases_;  // pointer-ups owed this frame
    engine::EventToken hook_ = 0;
};

}  // namespace app
