// A colour gradient over 0 … 1: colours at key times, blended linearly between them.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace data {

struct ColorGradient {
    struct Key {
        float time = 0;  // 0 … 1
        engine::Color color;
    };
    std::vector<Key> keys;  // ordered by time; none means plain white

    engine::Color Evaluate(float time) const;
};

}  // namespace data
