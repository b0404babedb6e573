/*
 * Scales an integer by a fraction, dividing unsigned magnitudes and restoring the sign last.
 */
#include "framework/muldiv.h"

#include <limits>

int32_t MulDiv(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return -1;
    const int64_t product = static_cast<int64_t>(a) * b;
    const bool negative = (product < 0) != (c < 0);
    const uint64_t n = product < 0 ? 0 - static_cast<uint64_t>(product) : static_cast<uint64_t>(product);
    const uint64_t d = c < 0 ? 0 - static_cast<uint64_t>(static_cast<int64_t>(c)) : static_cast<uint64_t>(c);
    // Adding half the divisor rounds halves up in magnitude: for -7 * 1 / 2, (7 + 1) / 2 is 4,
    // giving -4.
    const uint64_t q = (n + d / 2) / d;
    const int64_t result = negative ? -static_cast<int64_t>(q) : static_cast<int64_t>(q);
    if (result < std::numeric_limits<int32_t>::min() || result > std::numeric_limits<int32_t>::max()) return -1;
    return static_cast<int32_t>(result);
}
