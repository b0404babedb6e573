#pragma once

#include "tools/painter.h"
#include "tools/prng.h"

// Lays a faint texture of long horizontal brush strokes over a finished picture,
// so large smooth areas read as paint rather than as a flat computer gradient.
// The strokes are many pixels long and soft, so stretching never turns them into
// stripes.
void BrushTexture(cairo_surface_t* picture, double strength, Prng& rng);
