#pragma once

#include "tools/painter.h"

// Where the driver's hands hold the reins, in the team's 280 x 150 art space.
inline constexpr double kDriverHandsX = 97, kDriverHandsY = 77;
// Where the traces leave the sleigh's front.
inline constexpr double kSleighHitchX = 118, kSleighHitchY = 104;

// The sleigh with its load and driver, facing right, in the team's art space.
void PaintSleigh(Painter& p);
