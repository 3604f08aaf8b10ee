// Colour over a 0..1 range from keys, blended linearly between neighbours.
#pragma once

#include <vector>

#include "engine/core/math.h"

namespace engine {

struct GradientKey {
    float time = 0;  // 0..1
    Color color;
};

class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys);

    // Keys are kept sorted by time.
    void SetKeys(std::vector<GradientKey> keys);
    const std::vector<GradientKey>& keys() const { return keys_; }
    // White without keys; the end keys hold outside their range.
    Color Evaluate(float time) const;

private:
    std::vector<GradientKey> keys_;
};

}  // namespace engine
