// The engine's one seedable generator.
#pragma once

#include <cstdint>

namespace engine {

class Random {
public:
    static void InitState(uint32_t seed);
    // From min (included) to max (excluded); min when max <= min.
    static int Range(int min, int max);
    // From min to max, both included.
    static float Range(float min, float max);
    // In [0, 1], both included.
    static float value();
};

}  // namespace engine
