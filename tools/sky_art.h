#pragma once

#include "tools/painter.h"
#include "tools/prng.h"

// The dusk sky over the whole picture: grey-blue above, a warm glow at the
// horizon (`horizon_y`), long lit cloud streaks and the first few stars.
void PaintSky(cairo_surface_t* target, double horizon_y, Prng& rng);
