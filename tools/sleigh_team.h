#pragma once

#include "tools/painter.h"

// The team's art space: the large sprite's size, scaled for smaller renderings.
inline constexpr double kTeamArtWidth = 280, kTeamArtHeight = 150;

// The sleigh drawn to the right by four reindeer in two pairs, on a transparent
// surface of any size: the art space is scaled to fill it.
void PaintSleighTeam(cairo_surface_t* target, double min_line_px);
