/*
 * Paints the sky down to the horizon, the town over it and a brush texture over both. Separate
 * fixed seeds keep a change in one step's random draws from disturbing the others.
 */
#include "tools/background_art.h"

#include "tools/brush_texture.h"
#include "tools/prng.h"
#include "tools/sky_art.h"
#include "tools/town_art.h"

Surface PaintBackground() {
    constexpr double kHorizonY = 352;
    Surface picture = NewSurface(kBackgroundWidth, kBackgroundHeight);
    Prng sky_seed(0x5EED0001), town_seed(0x5EED0002), brush_seed(0x5EED0004);
    PaintSky(picture.get(), kHorizonY, sky_seed);
    PaintTown(picture.get(), town_seed);
    BrushTexture(picture.get(), 0.03, brush_seed);
    return picture;
}
