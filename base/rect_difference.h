#pragma once

// What is left of rectangles once a hole is cut out of them, so a parent can
// fill only what its opaque children leave uncovered.

#include <vector>

#include "base/types.h"

// The pieces of the given rectangles outside the hole: bands that never
// overlap, at most four for each rectangle the hole cuts.
std::vector<TRect> CutOut(const std::vector<TRect>& pieces, const TRect& hole);
