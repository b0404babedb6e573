#pragma once

// Kept apart from the other framework headers: kernel32 declares a MulDiv of the
// same signature, so a file that includes windows.h must not include this one.

#include <cstdint>

// a * b / c through a 64-bit intermediate, rounded to the nearest integer with
// halves away from zero. -1 when c is 0 or the result does not fit 32 bits.
int32_t MulDiv(int32_t a, int32_t b, int32_t c);
