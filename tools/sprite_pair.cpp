/*
 * Turns art with alpha into a mask and an image, and combines such a pair with a backdrop by
 * bitwise AND, then OR. Both functions work on raw pixel words, so they flush the cairo surface
 * they are given first and mark what they wrote as dirty afterwards. They rely on one rule:
 * wherever the image has colour, the mask is zero.
 */
#include "tools/sprite_pair.h"

#include <algorithm>

SpritePair SplitSprite(cairo_surface_t* art) {
    cairo_surface_flush(art);
    int width = cairo_image_surface_get_width(art), height = cairo_image_surface_get_height(art);
    SpritePair pair{NewSurface(width, height), NewSurface(width, height)};
    for (int y = 0; y < height; ++y) {
        const uint32_t* source = PixelRow(art, y);
        uint32_t* mask = PixelRow(pair.mask.get(), y);
        uint32_t* image = PixelRow(pair.image.get(), y);
        for (int x = 0; x < width; ++x) {
            uint32_t alpha = source[x] >> 24;
            // Alpha 128 is kept and 127 dropped, so the division below never meets a zero alpha.
            if (alpha < 128 || x == width - 1) {
                mask[x] = 0x00FFFFFF;
                image[x] = 0;
                continue;
            }
            uint32_t colour = 0;
            for (int shift = 16; shift >= 0; shift -= 8) {
                uint32_t premultiplied = (source[x] >> shift) & 0xFF;
                // Cairo stores colour multiplied by alpha; this divides it back out, rounding to
                // nearest: 64 at alpha 128 gives (16320 + 64) / 128 = 128.
                colour |= std::min<uint32_t>(255, (premultiplied * 255 + alpha / 2) / alpha) << shift;
            }
            mask[x] = 0;
            image[x] = colour;
        }
    }
    cairo_surface_mark_dirty(pair.mask.get());
    cairo_surface_mark_dirty(pair.image.get());
    return pair;
}

void StampSprite(cairo_surface_t* backdrop, const SpritePair& sprite, int x, int y) {
    cairo_surface_flush(backdrop);
    int width = cairo_image_surface_get_width(sprite.mask.get());
    int height = cairo_image_surface_get_height(sprite.mask.get());
    int backdrop_width = cairo_image_surface_get_width(backdrop);
    int backdrop_height = cairo_image_surface_get_height(backdrop);
    // Starting at -y skips rows above the backdrop: with y = -3, row 3 lands on backdrop row 0.
    for (int row = std::max(0, -y); row < height && y + row < backdrop_height; ++row) {
        uint32_t* target = PixelRow(backdrop, y + row);
        const uint32_t* mask = PixelRow(sprite.mask.get(), row);
        const uint32_t* image = PixelRow(sprite.image.get(), row);
        for (int column = std::max(0, -x); column < width && x + column < backdrop_width; ++column) {
            target[x + column] = (target[x + column] & mask[column]) | image[column];
        }
    }
    cairo_surface_mark_dirty(backdrop);
}
