// Sums of saved amounts and scores that stop at the int limits instead of wrapping round:
// a wrapped wallet or level reads as negative, and a negative one reads as nothing.
#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>

namespace game {

inline int SaturatedInt(int64_t value) {
    return int(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

inline int SaturatingAdd(int a, int b) {
    return SaturatedInt(int64_t(a) + int64_t(b));
}

}  // namespace game
