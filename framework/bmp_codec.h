#pragma once

// Windows BMP files: reading the uncompressed 1-, 24- and 32-bit forms, bottom-up
// or top-down, and writing them bottom-up. Plain functions over bytes, so that any
// input can be tried against them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "base/surface.h"

enum TPixelFormat { pf1bit, pf24bit, pf32bit };

// The pixels that palette indexes 0 and 1 of a 1-bit picture stand for.
using TMonoPalette = std::array<uint32_t, 2>;
inline constexpr TMonoPalette kBlackAndWhite = {0x000000, 0xFFFFFF};

// What a file holds, found and checked before any pixel is read.
struct TBmpLayout {
    int32_t Width = 0;
    int32_t Height = 0;
    TPixelFormat PixelFormat = pf24bit;
    TMonoPalette Palette = kBlackAndWhite;
    size_t PixelOffset = 0;
    size_t RowBytes = 0;
    bool TopDown = false;
};

// Raises EInvalidGraphic: "Bitmap image is not valid" for a damaged or impossible
// file (its pixels not all inside it included), "Unsupported bitmap format" for a
// valid one in another form.
TBmpLayout ReadBmpLayout(const uint8_t* file, size_t size);

// Expands the pixels into dest, which must have the layout's width and height.
void DecodeBmpPixels(const uint8_t* file, const TBmpLayout& layout, const TSurface& dest);

// A 1-bit file stores each pixel as the palette entry nearer to it.
std::vector<uint8_t> EncodeBmp(const TPixelView& pixels, TPixelFormat format, const TMonoPalette& palette);
