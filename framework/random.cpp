/*
 * Draws numbers from one shared Mersenne Twister, whose sequence seeding restarts.
 */
#include "framework/random.h"

#include <random>

#include "platform/Platform.h"

namespace {

std::mt19937& Generator() {
    static std::mt19937 generator;
    return generator;
}

}  // namespace

void Randomize() { SetRandSeed(platform::TimeOfDayMilliseconds()); }

void SetRandSeed(uint32_t seed) { Generator().seed(seed); }

int32_t Random(int32_t range) {
    if (range <= 0) return 0;
    // Both ends are inclusive, so range 6 yields 0 to 5.
    return std::uniform_int_distribution<int32_t>(0, range - 1)(Generator());
}
