#pragma once

#include <cstdint>

// Seeds the generator from the time of day in milliseconds.
void Randomize();
void SetRandSeed(uint32_t seed);
// A uniformly distributed integer from 0 to range - 1 (0 when range is 0 or less).
int32_t Random(int32_t range);
