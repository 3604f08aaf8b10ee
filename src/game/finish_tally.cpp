/*
 * Remembers score and coins at the level's start and, while the finish screen is active, shows the
 * growth since then as an eased count.
 */
#include "game/finish_tally.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "game/base.h"
#include "game/mc.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::Text>& label, int64_t amount) {
    const std::string text = "+" + std::to_string(amount);
    if (label && label->text != text)
        label->text = text;
}

}  // namespace

int64_t FinishTally::Counted(int64_t total, float elapsed, float seconds) {
    // Returning the total itself makes the last value exact and keeps a zero duration out of the
    // division below.
    if (seconds <= 0 || elapsed >= seconds)
        return total;
    const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
    // Fast first, slow at the end: halfway t is 0.5 and eased 0.75, so a total of 100 shows 75.
    const float eased = 1 - (1 - t) * (1 - t);
    return int64_t(double(total) * double(eased));
}

void FinishTally::Start() {
    startScore_ = mc::score;
    startCoin_ = Base::currentCoin;
}

void FinishTally::Update() {
    if (!screen || !screen->activeInHierarchy()) {
        shownFor_ = -1;
        return;
    }
    // The first visible frame counts as 0, so every showing starts from "+0".
    shownFor_ = shownFor_ < 0 ? 0 : shownFor_ + engine::Time::deltaTime();
    const int64_t scored = std::max<int64_t>(0, mc::score - startScore_);
    const int64_t collected = std::max<int64_t>(0, Base::currentCoin - startCoin_);
    Show(scoreGain, Counted(scored, shownFor_, countSeconds));
    Show(coinGain, Counted(collected, shownFor_, countSeconds));
}

}  // namespace game
