#pragma once

#include "tools/painter.h"

// The two pictures the stage stamps for a sprite: the mask it ANDs (black where
// the sprite is, white elsewhere) and the image it ORs (the sprite's colours
// where the mask is black, black elsewhere).
struct SpritePair {
    Surface mask;
    Surface image;
};

// Splits transparent art into a clean pair: every pixel at least half covered
// belongs to the sprite, with its own colour at full strength, so there is no
// grey fringe in the mask and no haze around the image. The last column stays
// empty: the stage never shows it while the sprite flies right.
SpritePair SplitSprite(cairo_surface_t* art);

// What the stage shows: `backdrop` ANDed with the mask, then ORed with the image at (x, y).
void StampSprite(cairo_surface_t* backdrop, const SpritePair& sprite, int x, int y);
