#pragma once

#include "tools/painter.h"

inline constexpr int kBackgroundWidth = 640, kBackgroundHeight = 480;

// The whole winter dusk: sky, hills and the snowy town.
Surface PaintBackground();
