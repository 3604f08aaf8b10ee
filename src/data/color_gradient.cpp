/*
 * Finds the first key at or after the given time and blends from its predecessor; times outside
 * the keys take the nearest end colour.
 */
#include "data/color_gradient.h"

namespace data {

engine::Color ColorGradient::Evaluate(float time) const {
    if (keys.empty())
        return engine::Color::White();
    if (time <= keys.front().time)
        return keys.front().color;
    for (size_t k = 1; k < keys.size(); ++k) {
        const Key& to = keys[k];
        if (time > to.time)
            continue;
        const Key& from = keys[k - 1];
        const float span = to.time - from.time;
        // With keys at 0.2 and 0.6, time 0.3 gives a blend factor of 0.1 / 0.4 = 0.25.
        return engine::Color::Lerp(from.color, to.color, span > 0 ? (time - from.time) / span : 1);
    }
    return keys.back().color;
}

}  // namespace data
