#pragma once

#include "tools/painter.h"

// The sleigh's own coordinates run about 10..140 across and 30..142 down.
// Where the driver's hands hold the reins:
inline constexpr double kDriverHandsX = 97, kDriverHandsY = 77;
// Where the traces leave the sleigh's front:
inline constexpr double kSleighHitchX = 118, kSleighHitchY = 104;

// The sleigh with its load and driver, facing right, in its own coordinates.
void PaintSleigh(Painter& p);
