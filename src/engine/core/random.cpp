/*
 * Draws all values from one shared Mersenne Twister, so a seed fixes the results only for the same
 * order of calls.
 */
#include "engine/core/random.h"

#include <random>

namespace engine {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator(5489u);
    return generator;
}

}  // namespace

void Random::InitState(uint32_t seed) {
    Generator().seed(seed);
}

int Random::Range(int min, int max) {
    // An empty range returns before drawing and leaves the sequence where it was.
    if (max <= min)
        return min;
    // The distribution includes both ends: Range(0, 3) gives 0, 1 or 2.
    std::uniform_int_distribution<int> dist(min, max - 1);
    return dist(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

float Random::value() {
    // 24 random bits over 2^24 - 1 reaches both ends exactly.
    const uint32_t bits = Generator()() >> 8;
    return float(bits) / float((1u << 24) - 1);
}

}  // namespace engine
