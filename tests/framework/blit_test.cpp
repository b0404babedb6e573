// BitBlt and the copy modes, checked against a per-pixel reading of the rule: a
// pixel is copied when both its destination (inside the drawable area) and its
// source (inside the source surface) exist.

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "framework/bitmap.h"
#include "framework/canvas.h"

namespace {

// With these limits x + w no longer fits 32 bits, so clipping that adds in that width would go
// wrong.
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

using Pixels = std::vector<uint32_t>;

// Copies the pixels row by row without gaps, so pixel x,y is at y * width + x, the index that
// Expected uses. Being a copy, it keeps the state from before a blit.
Pixels Snapshot(const TBitmap& bitmap) {
    Pixels p;
    for (int32_t y = 0; y < bitmap.Height(); ++y)
        p.insert(p.end(), bitmap.ScanLine(y), bitmap.ScanLine(y) + bitmap.Width());
    return p;
}

// Unsigned arithmetic wraps in a defined way, and the mask leaves 24 bits. The + 1 keeps the first
// pixel from being 0 whatever the seed. Different seeds tell the source and the destination apart.
void Paint(TBitmap& bitmap, int32_t width, int32_t height, uint32_t seed) {
    bitmap.SetSize(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            bitmap.ScanLine(y)[x] = (seed * static_cast<uint32_t>(y * width + x + 1) * 2654435761u) & 0xFFFFFF;
}

// Anything other than SRCCOPY and SRCAND is combined with OR, so callers pass just the three
// supported operations.
uint32_t Combine(uint32_t dest, uint32_t source, uint32_t rop) {
    return rop == SRCCOPY ? source : rop == SRCAND ? (dest & source) : (dest | source);
}

// The destination corner x, y and the size w, h come first, then the source corner sx, sy; the
// name labels a failure in the trace.
struct BlitCase {
    const char* name;
    int32_t x, y, w, h, sx, sy;
};

// Written for a destination of 8 x 6 and a source of 5 x 4. For example, "destination off the
// bottom right" starts at 6,4, so of its 5 x 4 pixels only columns 6 and 7 of rows 4 and 5 are
// written.
const BlitCase kBlitCases[] = {
    {"inside", 1, 1, 3, 2, 1, 0},
    {"whole source", 2, 1, 5, 4, 0, 0},
    {"destination off the top left", -2, -1, 4, 3, 0, 0},
    {"destination off the bottom right", 6, 4, 5, 4, 0, 0},
    {"source off the top left", 2, 2, 3, 3, -1, -2},
    {"source off the bottom right", 0, 0, 5, 4, 3, 2},
    {"both off, on different sides", -1, 5, 7, 7, -2, -3},
    {"larger than both surfaces", -3, -3, 20, 20, -4, -2},
    {"destination wholly right", 20, 0, 3, 3, 0, 0},
    {"destination wholly above left", -10, -10, 3, 3, 0, 0},
    {"source wholly right", 0, 0, 3, 3, 10, 0},
    {"source wholly above left", 0, 0, 3, 3, -5, -5},
    {"zero width", 0, 0, 0, 3, 0, 0},
    {"negative height", 0, 0, 3, -2, 0, 0},
    {"at the far end of the coordinates", kMax - 1, kMax - 1, 5, 5, 0, 0},
    {"spanning all coordinates", kMin, kMin, kMax, kMax, kMin, kMin},
    {"source at the far end", 0, 0, 4, 4, kMax - 2, kMax - 2},
};

// The expected destination, pixel by pixel over the destination surface.
Pixels Expected(const Pixels& dest, int32_t dw, int32_t dh, const Pixels& source, int32_t sw, int32_t sh,
                const BlitCase& c, uint32_t rop, TPoint origin = {}, TRect clip = {kMin, kMin, kMax, kMax}) {
    // Starts from the old destination, so pixels skipped below keep their value. Source values are
    // read from the snapshot and never from out, which keeps the result right when both are the
    // same surface.
    Pixels out = dest;
    for (int64_t py = 0; py < dh; ++py)
        for (int64_t px = 0; px < dw; ++px) {
            // The 64-bit type matters: with kMin or kMax among the operands, these differences and
            // sums would overflow 32 bits. With origin 2,1, surface pixel 3,2 is canvas pixel 1,1;
            // clip and the case's x and y are canvas coordinates too.
            const int64_t cx = px - origin.X, cy = py - origin.Y;  // canvas coordinates
            if (cx < clip.Left || cx >= clip.Right || cy < clip.Top || cy >= clip.Bottom) continue;
            // Offset within the copied rectangle. In the case "inside", destination pixel 2,1
            // gives i = 1 and j = 0, and so reads source pixel 2,0. A zero or negative size lets
            // no offset through.
            const int64_t i = cx - c.x, j = cy - c.y;
            if (i < 0 || i >= c.w || j < 0 || j >= c.h) continue;
            const int64_t sx = c.sx + i, sy = c.sy + j;
            if (sx < 0 || sx >= sw || sy < 0 || sy >= sh) continue;
            uint32_t& d = out[static_cast<size_t>(py * dw + px)];
            d = Combine(d, source[static_cast<size_t>(sy * sw + sx)], rop);
        }
    return out;
}

TEST(BitBlt, ClipsOnBothSurfacesUnderEachRasterOperation) {
    for (uint32_t rop : {SRCCOPY, SRCAND, SRCPAINT}) {
        for (const BlitCase& c : kBlitCases) {
            SCOPED_TRACE(std::string(c.name) + ", rop " + std::to_string(rop));
            TBitmap dest, source;
            Paint(dest, 8, 6, 3);
            Paint(source, 5, 4, 7);
            // Has to be worked out before the blit, which overwrites dest.
            const Pixels expected = Expected(Snapshot(dest), 8, 6, Snapshot(source), 5, 4, c, rop);
            // The result is true even when clipping leaves nothing to copy, as with zero width.
            EXPECT_TRUE(BitBlt(dest.Canvas(), c.x, c.y, c.w, c.h, source.Canvas(), c.sx, c.sy, rop));
            EXPECT_EQ(Snapshot(dest), expected);
        }
    }
}

TEST(BitBlt, HonoursTheDestinationOriginAndClipButNotTheSourceClip) {
    const TPoint origin{2, 1};
    // Given in canvas coordinates: with origin 2,1 it covers surface columns 2 to 5 and rows from
    // 2 on, where the surface ends at row 5.
    const TRect clip{0, 1, 4, 9};
    for (const BlitCase& c : kBlitCases) {
        SCOPED_TRACE(c.name);
        TBitmap screen, source;
        Paint(screen, 8, 6, 5);
        Paint(source, 5, 4, 9);
        const Pixels expected = Expected(Snapshot(screen), 8, 6, Snapshot(source), 5, 4, c, SRCCOPY, origin, clip);
        TCanvas control;
        control.SetSurface(screen.Surface());
        control.SetOrigin(origin);
        control.SetClipRect(clip);
        // Shrinks the source's clip to one pixel. Expected knows nothing of it, so the test fails
        // if the clip limits what is read.
        source.Canvas().SetClipRect({0, 0, 1, 1});
        BitBlt(control, c.x, c.y, c.w, c.h, source.Canvas(), c.sx, c.sy, SRCCOPY);
        EXPECT_EQ(Snapshot(screen), expected);
    }
}

TEST(BitBlt, ReadsTheSourceOriginAsAnOffsetIntoItsSurface) {
    TBitmap dest, screen;
    Paint(dest, 4, 4, 1);
    Paint(screen, 6, 6, 2);
    TCanvas control;
    control.SetSurface(screen.Surface());
    control.SetOrigin({3, 2});
    // Source x of -1 plus the origin's 3 is surface column 2, and row 0 becomes row 2. A negative
    // source coordinate is therefore still on the surface, and all 4 x 4 pixels are copied.
    BitBlt(dest.Canvas(), 0, 0, 4, 4, control, -1, 0, SRCCOPY);
    for (int32_t y = 0; y < 4; ++y)
        for (int32_t x = 0; x < 4; ++x)
            EXPECT_EQ(dest.ScanLine(y)[x], screen.ScanLine(y + 2)[x + 2]) << x << "," << y;
}

TEST(BitBlt, CopiesWithinOneSurfaceAsIfFromASnapshot) {
    // The moves go both ways because a fixed copying order suits only one of them: going forwards,
    // a shift to the right would overwrite source pixels before they are read. "same place"
    // changes nothing under any of the three operations.
    const BlitCase cases[] = {
        {"right and down", 1, 1, 5, 4, 0, 0},
        {"left and up", 0, 0, 6, 5, 2, 1},
        {"same row, right", 2, 3, 6, 2, 0, 3},
        {"same place", 0, 0, 8, 6, 0, 0},
    };
    for (uint32_t rop : {SRCCOPY, SRCAND, SRCPAINT}) {
        for (const BlitCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + ", rop " + std::to_string(rop));
            TBitmap bitmap;
            Paint(bitmap, 8, 6, 11);
            const Pixels before = Snapshot(bitmap);
            BitBlt(bitmap.Canvas(), c.x, c.y, c.w, c.h, bitmap.Canvas(), c.sx, c.sy, rop);
            // The same snapshot serves as old destination and as source.
            EXPECT_EQ(Snapshot(bitmap), Expected(before, 8, 6, before, 8, 6, c, rop));
        }
    }
}

TEST(BitBlt, RefusesOtherRasterOperations) {
    TBitmap dest, source;
    Paint(dest, 3, 3, 1);
    Paint(source, 3, 3, 2);
    const Pixels before = Snapshot(dest);
    EXPECT_FALSE(BitBlt(dest.Canvas(), 0, 0, 3, 3, source.Canvas(), 0, 0, 0x00330008));  // NOTSRCCOPY
    EXPECT_EQ(Snapshot(dest), before);
}

TEST(BitBlt, EmptyBitmapsTakePartSafely) {
    TBitmap empty, painted;
    Paint(painted, 3, 3, 4);
    const Pixels before = Snapshot(painted);
    // An empty source has no pixels to read, so the call succeeds and changes nothing; an empty
    // destination must stay empty.
    EXPECT_TRUE(BitBlt(painted.Canvas(), 0, 0, 3, 3, empty.Canvas(), 0, 0, SRCCOPY));
    EXPECT_EQ(Snapshot(painted), before);
    EXPECT_TRUE(BitBlt(empty.Canvas(), 0, 0, 3, 3, painted.Canvas(), 0, 0, SRCAND));
    EXPECT_TRUE(empty.Empty());
}

TEST(BitBlt, SpriteMaskAndImageCombine) {
    // White mask keeps the background, black clears it; the image then adds its colours.
    TBitmap background, mask, image;
    background.SetSize(2, 1);
    background.ScanLine(0)[0] = 0x123456;
    background.ScanLine(0)[1] = 0x654321;
    mask.SetSize(2, 1);
    mask.ScanLine(0)[0] = 0xFFFFFF;
    mask.ScanLine(0)[1] = 0x000000;
    image.SetSize(2, 1);
    image.ScanLine(0)[0] = 0x000000;
    image.ScanLine(0)[1] = 0xAA00CC;
    // The mask has to come first. Pixel 1 goes from 0x654321 to 0 and then takes 0xAA00CC; in the
    // reverse order the black mask would wipe the image out. Pixel 0 keeps 0x123456 through both
    // steps.
    BitBlt(background.Canvas(), 0, 0, 2, 1, mask.Canvas(), 0, 0, SRCAND);
    BitBlt(background.Canvas(), 0, 0, 2, 1, image.Canvas(), 0, 0, SRCPAINT);
    EXPECT_EQ(background.ScanLine(0)[0], 0x123456u);
    EXPECT_EQ(background.ScanLine(0)[1], 0xAA00CCu);
}

}  // namespace
