// Colour measures of readability: relative luminance and contrast ratio as the web's
// accessibility rules define them, and hue and saturation as HSV gives them.
#pragma once

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"

namespace spindrop::test {

inline float Linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

inline float Luminance(engine::Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}

inline float Contrast(engine::Color a, engine::Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

inline float Saturation(engine::Color c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    return high > 0 ? (high - low) / high : 0;
}

// In degrees, 0 to 360.
inline float Hue(engine::Color c) {
    const float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
    const float d = high - low;
    if (d <= 0)
        return 0;
    float h = high == c.r   ? std::fmod((c.g - c.b) / d, 6.0f)
              : high == c.g ? (c.b - c.r) / d + 2
                            : (c.r - c.g) / d + 4;
    h *= 60;
    return h < 0 ? h + 360 : h;
}

}  // namespace spindrop::test
