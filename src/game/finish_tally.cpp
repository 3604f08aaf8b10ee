#include "game/finish_tally.h"

#include <algorithm>
#include <string>

#include "engine/core/time.h"
#include "game/base.h"
#include "game/mc.h"

namespace game {
namespace {

void Show(const engine::Ref<engine::Text>& label, int amount) {
    const std::string text = "+" + std::to_string(amount);
    if (label && label->text != text)
        label->text = text;
}

}  // namespace

int FinishTally::Counted(int total, float elapsed, float seconds) {
    if (seconds <= 0 || elapsed >= seconds)
        return total;
    const float t = std::clamp(elapsed / seconds, 0.0f, 1.0f);
    const float eased = 1 - (1 - t) * (1 - t);
    return int(float(total) * eased);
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
    shownFor_ = shownFor_ < 0 ? 0 : shownFor_ + engine::Time::deltaTime();
    Show(scoreGain, Counted(std::max(0, mc::score - startScore_), shownFor_, countSeconds));
    Show(coinGain, Counted(std::max(0, Base::currentCoin - startCoin_), shownFor_, countSeconds));
}

}  // namespace game
