/*
 * Keeps colour keys in time order and finds the pair around a given time to blend between them.
 * Evaluate relies on the sorting done in SetKeys.
 */
#include "engine/render/gradient.h"

#include <algorithm>

namespace engine {

Gradient::Gradient(std::initializer_list<GradientKey> keys) {
    SetKeys(keys);
}

void Gradient::SetKeys(std::vector<GradientKey> keys) {
    // Stable, so keys with equal times keep the order given. Two keys at 0.5 make a hard step:
    // exactly 0.5 yields the first, later times blend from the second.
    std::stable_sort(keys.begin(), keys.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
    keys_ = std::move(keys);
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty())
        return Color::White();
    if (time <= keys_.front().time)
        return keys_.front().color;
    if (time >= keys_.back().time)
        return keys_.back().color;
    for (size_t i = 1; i < keys_.size(); ++i) {
        const GradientKey& a = keys_[i - 1];
        const GradientKey& b = keys_[i];
        if (time > b.time)
            continue;
        // With keys at 0.2 and 0.6, time 0.3 gives 0.1 / 0.4, a quarter of the way.
        const float span = b.time - a.time;
        return Color::Lerp(a.color, b.color, span > 0 ? (time - a.time) / span : 1.0f);
    }
    return keys_.back().color;
}

}  // namespace engine
