// StretchDraw, Draw and CopyRect: destination pixel (x, y) of rectangle D takes
// source pixel (sl + (x - D.Left) * sw / dw, st + (y - D.Top) * sh / dh).

#include <gtest/gtest.h>

#include <string>

#include "framework/bitmap.h"
#include "framework/canvas.h"

namespace {

// Has bit 0x100000 clear while SourcePixel sets it, so a pixel left undrawn can never be mistaken
// for a copied one.
constexpr uint32_t kBackdrop = 0x0F0F0F;

// Packs the coordinates into the colour, so a wrong pixel shows where it came from: (3, 2) gives
// 0x100203. Values stay distinct while x is below 256 and y below 4096.
uint32_t SourcePixel(int32_t x, int32_t y) { return static_cast<uint32_t>(0x100000 | y << 8 | x); }

// Sizes the bitmap before touching its scan lines, then gives each pixel the value that names its
// own coordinates.
void Picture(TBitmap& bitmap, int32_t width, int32_t height) {
    bitmap.SetSize(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = SourcePixel(x, y);
}

void Backdrop(TBitmap& bitmap, int32_t width, int32_t height) {
    bitmap.SetSize(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = kBackdrop;
}

// The rule for one destination pixel; kBackdrop where nothing is drawn.
uint32_t Expected(int32_t x, int32_t y, const TRect& d, const TRect& s, int32_t sourceWidth, int32_t sourceHeight) {
    // Right and Bottom are exclusive. For an empty or reversed rectangle each pixel returns here,
    // which also keeps the divisions below from dividing by zero.
    if (x < d.Left || x >= d.Right || y < d.Top || y >= d.Bottom) return kBackdrop;
    // Both factors are non-negative in these tests, so the division rounds down. Enlarging 3
    // columns to 7 takes source columns 0, 0, 0, 1, 1, 2, 2; shrinking 7 to 3 takes 0, 2, 4.
    const int64_t sx = s.Left + int64_t{x - d.Left} * (s.Right - s.Left) / (d.Right - d.Left);
    const int64_t sy = s.Top + int64_t{y - d.Top} * (s.Bottom - s.Top) / (d.Bottom - d.Top);
    // A source rectangle may reach outside its picture. With source columns -2 to 2 spread over 8,
    // x = 0 to 3 map to -2, -2, -1, -1 and keep the backdrop; x = 4 is the first to map to column
    // 0.
    if (sx < 0 || sx >= sourceWidth || sy < 0 || sy >= sourceHeight) return kBackdrop;
    return SourcePixel(static_cast<int32_t>(sx), static_cast<int32_t>(sy));
}

void ExpectMapping(const TBitmap& dest, const TRect& d, const TRect& s, int32_t sourceWidth, int32_t sourceHeight) {
    // Visits the whole surface, not just the rectangle, so drawing outside it fails too. The
    // assertion leaves this helper at the first wrong pixel.
    for (int32_t y = 0; y < dest.Height(); ++y)
        for (int32_t x = 0; x < dest.Width(); ++x)
            ASSERT_EQ(dest.ScanLine(y)[x], Expected(x, y, d, s, sourceWidth, sourceHeight)) << "at " << x << "," << y;
}

TEST(StretchDraw, MapsEveryPixelByTheIntegerRule) {
    const struct {
        const char* name;
        int32_t sourceWidth, sourceHeight;
        TRect dest;
    } cases[] = {
        {"same size", 4, 3, {1, 1, 5, 4}},
        {"enlarge 3 to 7", 3, 2, {0, 0, 7, 5}},
        {"enlarge like 640x480 to 1920x1080", 4, 4, {0, 0, 12, 9}},
        {"shrink 7 to 3", 7, 5, {0, 0, 3, 2}},
        {"wider and shorter", 3, 6, {2, 0, 11, 4}},
        {"one pixel to many", 1, 1, {1, 1, 9, 6}},
        {"many to one pixel", 9, 6, {4, 3, 5, 4}},
        {"cut on the left and top", 6, 4, {-5, -3, 7, 5}},
        {"cut on every side", 4, 4, {-3, -2, 14, 11}},
        {"wholly off the surface", 4, 4, {12, 0, 20, 5}},
        {"empty destination", 4, 4, {3, 3, 3, 5}},
        {"reversed destination", 4, 4, {6, 1, 2, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap source, dest;
        Picture(source, c.sourceWidth, c.sourceHeight);
        // The surface is smaller than some destinations. Cutting must not shift the mapping: with
        // Left = -5, width 12 and a source 6 wide, x = 0 takes column 5 * 6 / 12 = 2.
        Backdrop(dest, 12, 9);
        dest.Canvas().StretchDraw(c.dest, source);
        // A reversed rectangle draws nothing, rather than a mirrored picture, and the empty
        // rectangles passed below expect backdrop everywhere.
        const bool drawn = c.dest.Right > c.dest.Left && c.dest.Bottom > c.dest.Top;
        if (drawn) ExpectMapping(dest, c.dest, {0, 0, c.sourceWidth, c.sourceHeight}, c.sourceWidth, c.sourceHeight);
        else ExpectMapping(dest, {}, {}, 0, 0);
    }
}

TEST(StretchDraw, UsesTheCopyMode) {
    TBitmap source, dest;
    Picture(source, 2, 2);
    for (const auto& [mode, combine] : {std::pair<TCopyMode, uint32_t (*)(uint32_t, uint32_t)>{
                                            cmSrcAnd, [](uint32_t d, uint32_t s) { return d & s; }},
                                        {cmSrcPaint, [](uint32_t d, uint32_t s) { return d | s; }}}) {
        // Refilled for each mode, because the result depends on what the destination held. For
        // source pixel (1, 1), 0x100101, "and" leaves 0x000101 and "paint" gives 0x1F0F0F.
        Backdrop(dest, 4, 4);
        dest.Canvas().SetCopyMode(mode);
        dest.Canvas().StretchDraw({0, 0, 4, 4}, source);
        for (int32_t y = 0; y < 4; ++y)
            for (int32_t x = 0; x < 4; ++x)
                EXPECT_EQ(dest.ScanLine(y)[x], combine(kBackdrop, SourcePixel(x / 2, y / 2))) << x << "," << y;
    }
}

TEST(StretchDraw, EmptyPictureDrawsNothing) {
    // Never given a size, so there is no source pixel for either call to take.
    TBitmap empty, dest;
    Backdrop(dest, 3, 3);
    dest.Canvas().StretchDraw({0, 0, 3, 3}, empty);
    dest.Canvas().Draw(0, 0, empty);
    ExpectMapping(dest, {}, {}, 0, 0);
}

TEST(Draw, PlacesThePictureAtItsOwnSize) {
    // The three positions lie wholly inside, cut at the top left, and cut at the bottom right,
    // where 2 by 2 pixels of the picture remain visible.
    for (const TPoint at : {TPoint{2, 1}, TPoint{-2, -1}, TPoint{10, 7}}) {
        SCOPED_TRACE(std::to_string(at.X) + "," + std::to_string(at.Y));
        TBitmap source, dest;
        Picture(source, 4, 3);
        Backdrop(dest, 12, 9);
        dest.Canvas().Draw(at.X, at.Y, source);
        ExpectMapping(dest, Bounds(at.X, at.Y, 4, 3), {0, 0, 4, 3}, 4, 3);
    }
}

TEST(CopyRect, ScalesAPartOfAnotherCanvasAndSkipsWhatLiesOutsideIt) {
    const struct {
        const char* name;
        TRect dest, source;
    } cases[] = {
        {"part, same size", {1, 1, 4, 3}, {2, 1, 5, 3}},
        {"part, enlarged", {0, 0, 12, 9}, {1, 1, 4, 4}},
        {"part, shrunk", {2, 2, 4, 4}, {0, 0, 6, 5}},
        {"source partly left and above", {0, 0, 8, 8}, {-2, -2, 2, 2}},
        {"source partly right and below", {0, 0, 8, 6}, {3, 2, 7, 5}},
        {"source wholly outside", {0, 0, 8, 6}, {7, 0, 9, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap source, dest;
        Picture(source, 6, 5);
        Backdrop(dest, 12, 9);
        // The scale comes from the full source rectangle even where part of it lies outside the 6
        // by 5 picture; trimming the rectangle first would stretch the remaining part differently.
        dest.Canvas().CopyRect(c.dest, source.Canvas(), c.source);
        ExpectMapping(dest, c.dest, c.source, 6, 5);
    }
}

}  // namespace
