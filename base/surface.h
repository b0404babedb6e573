#pragma once

#include <cstddef>
#include <cstdint>

// Pixels are 0x00RRGGBB with the top byte always 0, in rows from top to bottom,
// Stride pixels apart: the layout of SDL's RGB888 surfaces and of 32-bit
// top-down Windows DIBs, so putting pixels on screen is a plain copy.

// Read-only pixels.
struct TPixelView {
    const uint32_t* Pixels = nullptr;
    int32_t Width = 0;
    int32_t Height = 0;
    ptrdiff_t Stride = 0;

    const uint32_t* Row(int32_t y) const { return Pixels + y * Stride; }
};

// Pixels that can be drawn on; the memory belongs to someone else.
struct TSurface {
    uint32_t* Pixels = nullptr;
    int32_t Width = 0;
    int32_t Height = 0;
    ptrdiff_t Stride = 0;

    uint32_t* Row(int32_t y) const { return Pixels + y * Stride; }
    operator TPixelView() const { return {Pixels, Width, Height, Stride}; }
};

// The largest width or height of a picture: beyond any screen, and small enough
// that pixel counts and coordinates never overflow.
inline constexpr int32_t kMaxPictureSide = 32768;
