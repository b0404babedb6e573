#pragma once

// The pixel work behind the canvas: fills and copies on surfaces, clipped, with
// the row loops kept plain so that the compiler vectorises them.

#include <cstdint>

#include "base/surface.h"
#include "base/types.h"

// How copied pixels combine with those already there; the Win32 raster-operation
// values, so that code written for BitBlt reads the same.
enum TCopyMode : uint32_t {
    cmSrcCopy = 0x00CC0020,   // dest := source
    cmSrcAnd = 0x008800C6,    // dest := dest AND source
    cmSrcPaint = 0x00EE0086,  // dest := dest OR source
};

// windows.h, when included first, defines these as macros with the same values.
#ifndef SRCCOPY
inline constexpr uint32_t SRCCOPY = cmSrcCopy;
#endif
#ifndef SRCAND
inline constexpr uint32_t SRCAND = cmSrcAnd;
#endif
#ifndef SRCPAINT
inline constexpr uint32_t SRCPAINT = cmSrcPaint;
#endif

// A rectangle in 64 bits, so that offsetting any 32-bit rectangle cannot overflow.
struct TArea {
    int64_t Left = 0;
    int64_t Top = 0;
    int64_t Right = 0;
    int64_t Bottom = 0;
};

inline TArea AreaOf(const TRect& r) { return {r.Left, r.Top, r.Right, r.Bottom}; }

// A surface seen through a canvas: a canvas point p lies at surface point
// p + Origin, and only pixels inside Clip (surface coordinates, within the
// surface) are touched.
struct TDrawTarget {
    TSurface Surface;
    TPoint Origin;
    TRect Clip;
};

// area is in canvas coordinates.
void FillPixels(const TDrawTarget& target, const TArea& area, uint32_t pixel);

// Combines the pixels of from (source coordinates: a point p lies at source
// pixel p + sourceOrigin) into to (canvas coordinates). Equal sizes copy pixel
// for pixel; otherwise destination pixel x takes source column
// from.Left + (x - to.Left) * width(from) / width(to), and rows alike. Parts of
// either rectangle that fall outside their surface (or the clip) are dropped
// together with the pixels they correspond to on the other side. Empty or
// reversed rectangles, and any wider or taller than 2^31 - 1, copy nothing.
void CopyPixels(const TDrawTarget& target, const TArea& to, const TPixelView& source, TPoint sourceOrigin,
                const TArea& from, TCopyMode mode);
