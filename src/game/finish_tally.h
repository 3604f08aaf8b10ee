// The finish screen's tally: the score this level added and the coins it collected,
// counted up from zero while the screen shows. It sits on the ball, which is there from
// the level's start, so it knows what the level began with.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/text.h"

namespace game {

class FinishTally : public engine::Component {
public:
    engine::Ref<engine::GameObject> screen;  // the finish screen
    engine::Ref<engine::Text> scoreGain, coinGain;
    float countSeconds = 0.6f;  // game seconds from zero to the full amount

    void Start() override;
    void Update() override;

    // The amount shown `elapsed` game seconds into a count-up to `total`: eased, reaching
    // `total` at `seconds`.
    static int64_t Counted(int64_t total, float elapsed, float seconds);

private:
    int64_t startScore_ = 0, startCoin_ = 0;
    float shownFor_ = -1;  // game seconds the screen has shown; -1 while hidden
};

}  // namespace game
