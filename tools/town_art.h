#pragma once

#include "tools/painter.h"
#include "tools/prng.h"

// Hills, the row of snowy half-timbered houses with fir trees and a lamp between
// them, and the snow on the ground: everything below the sky.
void PaintTown(cairo_surface_t* target, Prng& rng);
