/*
 * Draws with TCanvas into small blocks of memory and compares the resulting pixels with an
 * expectation worked out separately. The usual path is a Screen filled with kGround, whose Surface
 * is handed to a canvas; brush, pen, origin and clip are set, one operation runs, and the pixels
 * are then read back through Screen::At. Table-driven tests build a new Screen for each case,
 * because pixels left by one case would hide or fake the result of the next. The last two tests
 * use the canvas that a TBitmap provides, to check change reports and what happens when the
 * bitmap's memory is replaced.
 */
#include "framework/canvas.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "framework/bitmap.h"

namespace {

// No test draws in this colour, so an untouched pixel can be told from one drawn in black or
// white.
constexpr uint32_t kGround = 0x0A0B0C;

// A plain surface with its own memory.
struct Screen {
    // The area is multiplied in 32 bits before the cast, which is enough for the tiny sizes used
    // here.
    Screen(int32_t w, int32_t h) : width(w), height(h), pixels(static_cast<size_t>(w * h), kGround) {}
    // The surface points into `pixels`, so the Screen must outlive any drawing on it and the
    // vector must not be resized meanwhile. The last value is the distance between rows, equal to
    // the width because At() expects rows without gaps.
    TSurface Surface() { return {pixels.data(), width, height, width}; }
    uint32_t At(int32_t x, int32_t y) const { return pixels[static_cast<size_t>(y * width + x)]; }
    int32_t width, height;
    std::vector<uint32_t> pixels;
};

// Checks every pixel: inside(x, y) says where `drawn` is expected, kGround elsewhere.
void ExpectPixels(const Screen& screen, const std::function<bool(int32_t, int32_t)>& inside, uint32_t drawn) {
    // A failed ASSERT leaves only this helper, at the first wrong pixel; the calling test carries
    // on.
    for (int32_t y = 0; y < screen.height; ++y)
        for (int32_t x = 0; x < screen.width; ++x)
            ASSERT_EQ(screen.At(x, y), inside(x, y) ? drawn : kGround) << "at " << x << "," << y;
}

// Right and bottom are exclusive: {1, 2, 4, 5} holds x 1 to 3 and y 2 to 4. A rectangle with
// swapped edges such as {3, 3, 1, 1} holds no pixel at all.
bool In(const TRect& r, int32_t x, int32_t y) { return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom; }

TEST(Canvas, FillRectUsesTheBrushColourAsAPixel) {
    // Red and blue together would reveal swapped colour channels, since the pixel is expected as
    // 0xRRGGBB.
    const struct {
        TColor color;
        uint32_t pixel;
    } cases[] = {
        {clRed, 0xFF0000}, {clBlue, 0x0000FF}, {clTeal, 0x008080}, {clBtnFace, 0xC0C0C0}, {clWindow, 0xFFFFFF},
    };
    for (const auto& c : cases) {
        Screen screen(6, 5);
        TCanvas canvas;
        canvas.SetSurface(screen.Surface());
        canvas.Brush().SetColor(c.color);
        canvas.FillRect({1, 2, 4, 5});
        ExpectPixels(screen, [](int32_t x, int32_t y) { return In({1, 2, 4, 5}, x, y); }, c.pixel);
    }
}

TEST(Canvas, FillRectIsCutToTheSurface) {
    // On the 6 by 5 surface these overlap a corner, span the full width, lie just past the right
    // edge, end exactly at the top edge, and have swapped edges. The last one is wider than
    // int32_t can express, so computing Right - Left in 32 bits would overflow.
    const TRect cases[] = {
        {-3, -2, 2, 2}, {4, 3, 40, 30}, {-100, 1, 100, 2}, {7, 0, 9, 5}, {0, -5, 6, 0}, {3, 3, 1, 1},
        {INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX},
    };
    for (const TRect& r : cases) {
        Screen screen(6, 5);
        TCanvas canvas;
        canvas.SetSurface(screen.Surface());
        canvas.Brush().SetColor(clWhite);
        canvas.FillRect(r);
        ExpectPixels(screen, [&](int32_t x, int32_t y) { return In(r, x, y); }, 0xFFFFFF);
    }
}

TEST(Canvas, OriginAndClipPlaceAControlOnASharedSurface) {
    // A control at (2, 1) on the surface, repainting only its area (1, 0)-(3, 2).
    Screen screen(8, 6);
    TCanvas control;
    control.SetSurface(screen.Surface());
    // The clip is given in the control's own coordinates, so {1, 0, 3, 2} moved by (2, 1) becomes
    // {3, 1, 5, 3} on the surface.
    control.SetOrigin({2, 1});
    control.SetClipRect({1, 0, 3, 2});
    EXPECT_EQ(control.ClipRect(), Rect(1, 0, 3, 2));
    control.Brush().SetColor(clRed);
    control.FillRect({-10, -10, 10, 10});
    ExpectPixels(screen, [](int32_t x, int32_t y) { return In({3, 1, 5, 3}, x, y); }, 0xFF0000);

    // The clip set above stays in force and moves with the origin. The 8 by 6 surface now ends at
    // 8 - 6 = 2 and 6 - 4 = 2 in canvas coordinates, so the right edge 3 is cut to 2.
    control.SetOrigin({6, 4});
    EXPECT_EQ(control.ClipRect(), Rect(1, 0, 2, 2)) << "the clip ends at the surface";
    // Without a clip the whole surface remains, seen from the origin: it starts at (0 - 6, 0 - 4)
    // and ends at (2, 2).
    control.ClearClipRect();
    EXPECT_EQ(control.ClipRect(), Rect(-6, -4, 2, 2));
    control.SetOrigin({-2, 0});
    control.SetClipRect({5, 5, 1, 1});
    EXPECT_EQ(control.ClipRect(), Rect(0, 0, 0, 0)) << "an empty clip draws nothing";
}

TEST(Canvas, OriginAndClipApplyToEveryOperation) {
    TBitmap picture;
    picture.SetSize(3, 3);
    picture.Canvas().Brush().SetColor(clLime);
    picture.Canvas().FillRect({0, 0, 3, 3});
    // This is the clip {0, 0, 3, 2} set in the loop, moved by the origin (3, 2).
    const TRect clipOnSurface{3, 2, 6, 4};  // surface coordinates
    // Each operation starts at (-1, -1), so it would spill over the clip to the left and above if
    // it ignored it. Brush, pen and picture are all lime, which lets one expected pixel serve for
    // all of them.
    const std::function<void(TCanvas&)> operations[] = {
        [](TCanvas& c) { c.FillRect({-1, -1, 9, 9}); },
        [](TCanvas& c) { c.Rectangle(-1, -1, 9, 9); },
        [&](TCanvas& c) { c.Draw(-1, -1, picture); },
        [&](TCanvas& c) { c.StretchDraw({-1, -1, 9, 9}, picture); },
        [&](TCanvas& c) { c.CopyRect({-1, -1, 9, 9}, picture.Canvas(), {0, 0, 3, 3}); },
        [&](TCanvas& c) { BitBlt(c, -1, -1, 3, 3, picture.Canvas(), 0, 0, SRCCOPY); },
    };
    for (const auto& operation : operations) {
        Screen screen(8, 6);
        TCanvas canvas;
        canvas.SetSurface(screen.Surface());
        canvas.SetOrigin({3, 2});
        canvas.SetClipRect({0, 0, 3, 2});
        canvas.Brush().SetColor(clLime);
        canvas.Pen().SetColor(clLime);
        operation(canvas);
        // Only pixels outside the clip are compared here, because Draw and BitBlt put down 3 by 3
        // pixels from (-1, -1) and so do not reach the clip's right column.
        for (int32_t y = 0; y < screen.height; ++y)
            for (int32_t x = 0; x < screen.width; ++x)
                if (!In(clipOnSurface, x, y)) {
                    ASSERT_EQ(screen.At(x, y), kGround) << "outside the clip: " << x << "," << y;
                }
        EXPECT_EQ(screen.At(3, 2), 0x00FF00u) << "canvas (0, 0) lies at the origin";
    }
}

TEST(Canvas, BrushStyleClearFillsNothing) {
    Screen screen(4, 4);
    TCanvas canvas;
    canvas.SetSurface(screen.Surface());
    canvas.Brush().SetStyle(bsClear);
    canvas.FillRect({0, 0, 4, 4});
    // The predicate is false everywhere, so each pixel must still be kGround and the colour passed
    // last is not used.
    ExpectPixels(screen, [](int32_t, int32_t) { return false; }, 0);
}

TEST(Canvas, RectangleOutlinesJustInsideAndFillsTheRest) {
    const TRect cases[] = {{1, 1, 6, 5}, {2, 2, 3, 3}, {0, 1, 7, 2}, {3, 0, 4, 6}, {6, 5, 1, 1}, {-2, -2, 4, 3}};
    for (const TRect& r : cases) {
        // Rectangle accepts corners in any order, so {6, 5, 1, 1} must look like {1, 1, 6, 5},
        // whereas FillRect draws nothing for swapped edges.
        const TRect n{std::min(r.Left, r.Right), std::min(r.Top, r.Bottom), std::max(r.Left, r.Right),
                      std::max(r.Top, r.Bottom)};
        // For {1, 1, 6, 5} the outline is columns 1 and 5 and rows 1 and 4. A rectangle one pixel
        // wide or high is all outline, with nothing left to fill.
        const auto onOutline = [&](int32_t x, int32_t y) {
            return In(n, x, y) && (x == n.Left || x == n.Right - 1 || y == n.Top || y == n.Bottom - 1);
        };
        for (TBrushStyle style : {bsSolid, bsClear}) {
            Screen screen(8, 6);
            TCanvas canvas;
            canvas.SetSurface(screen.Surface());
            canvas.Pen().SetColor(clRed);
            canvas.Brush().SetColor(clBlue);
            canvas.Brush().SetStyle(style);
            canvas.Rectangle(r);
            for (int32_t y = 0; y < screen.height; ++y)
                for (int32_t x = 0; x < screen.width; ++x) {
                    // The outline has to be tested first, since its pixels also lie inside the
                    // rectangle.
                    const uint32_t expected = onOutline(x, y)                       ? 0xFF0000
                                              : In(n, x, y) && style == bsSolid ? 0x0000FF
                                                                                  : kGround;
                    ASSERT_EQ(screen.At(x, y), expected) << "at " << x << "," << y;
                }
        }
    }
}

TEST(Canvas, DashedOutlineRunsEighteenOnSixOffClockwise) {
    Screen screen(40, 12);
    TCanvas canvas;
    canvas.SetSurface(screen.Surface());
    canvas.Brush().SetStyle(bsClear);
    canvas.Pen().SetStyle(psDash);
    canvas.Pen().SetColor(clWhite);
    canvas.Rectangle(0, 0, 30, 10);

    // The outline's pixels in drawing order: top, right, bottom, left.
    std::vector<TPoint> outline;
    // Each corner belongs to just one side, giving 30 + 9 + 29 + 8 = 76 pixels. Counting a corner
    // twice would shift the pattern on all later sides.
    for (int32_t x = 0; x < 30; ++x) outline.push_back({x, 0});
    for (int32_t y = 1; y < 10; ++y) outline.push_back({29, y});
    for (int32_t x = 28; x >= 0; --x) outline.push_back({x, 9});
    for (int32_t y = 8; y >= 1; --y) outline.push_back({0, y});
    for (size_t i = 0; i < outline.size(); ++i)
        EXPECT_EQ(screen.At(outline[i].X, outline[i].Y), i % 24 < 18 ? 0xFFFFFFu : kGround) << "outline pixel " << i;

    // Clipping shows a part of the same pattern, not a pattern of its own.
    Screen clipped(40, 12);
    // Pen and brush carry over to the new surface. Only the bottom edge crosses the clip; its
    // first visible pixel, (24, 9), is number 43 of the outline, and 43 % 24 = 19 falls in a gap.
    // A pattern restarted at the clip would draw it.
    canvas.SetSurface(clipped.Surface());
    canvas.SetClipRect({5, 3, 25, 10});
    canvas.Rectangle(0, 0, 30, 10);
    for (int32_t y = 0; y < 12; ++y)
        for (int32_t x = 0; x < 40; ++x)
            EXPECT_EQ(clipped.At(x, y), In({5, 3, 25, 10}, x, y) ? screen.At(x, y) : kGround) << x << "," << y;
}

TEST(Canvas, HugeRectanglesAreCutWithoutOverflow) {
    Screen screen(5, 5);
    TCanvas canvas;
    canvas.SetSurface(screen.Surface());
    // With this origin, moving coordinates between canvas and surface leaves the int32_t range:
    // the surface's top edge alone is 0 - INT32_MIN. Both shapes drawn here end above the surface,
    // so they leave no pixel.
    canvas.SetOrigin({INT32_MAX, INT32_MIN});
    canvas.Brush().SetColor(clWhite);
    canvas.FillRect({INT32_MIN, 0, 0, INT32_MAX});
    canvas.Pen().SetStyle(psDash);
    canvas.Rectangle(INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX);
    canvas.SetOrigin({0, 0});
    // The pen is still dashed and has its initial colour, expected to be 0. Counted clockwise,
    // pixel (0, 2) is number 6442450945 of the outline, which needs more than 32 bits; its
    // remainder by 24 is 1, so it falls on a dash.
    canvas.Rectangle(INT32_MIN, -3, INT32_MAX, 3);
    EXPECT_EQ(screen.At(0, 2), 0u) << "the bottom edge of the last rectangle";
    EXPECT_EQ(screen.At(0, 3), kGround);
}

TEST(Canvas, EveryDrawingOperationReportsAChangeToTheBitmap) {
    TBitmap bitmap, picture;
    bitmap.SetSize(4, 4);
    picture.SetSize(2, 2);
    int bitmapChanges = 0, canvasChanges = 0;
    // Both handlers are set and both must be called, so the bitmap has to learn of drawing without
    // taking over the canvas's own OnChange. They are attached after SetSize, which keeps resizing
    // out of the counts.
    bitmap.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &bitmap);
        ++bitmapChanges;
    };
    TCanvas& canvas = bitmap.Canvas();
    canvas.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &canvas);
        ++canvasChanges;
    };
    canvas.FillRect({0, 0, 2, 2});
    canvas.Rectangle(0, 0, 3, 3);
    canvas.Draw(0, 0, picture);
    canvas.StretchDraw({0, 0, 4, 4}, picture);
    canvas.CopyRect({0, 0, 1, 1}, picture.Canvas(), {0, 0, 1, 1});
    BitBlt(canvas, 0, 0, 2, 2, picture.Canvas(), 0, 0, SRCCOPY);
    // Six operations, one report each, however many pixels or steps an operation takes.
    EXPECT_EQ(bitmapChanges, 6);
    EXPECT_EQ(canvasChanges, 6);
}

TEST(Canvas, BitmapCanvasFollowsResizingAndLoading) {
    TBitmap bitmap, other;
    // The reference is taken while the bitmap has no pixels and is used throughout, so it must
    // stay valid and follow each new pixel memory.
    TCanvas& canvas = bitmap.Canvas();
    canvas.Brush().SetColor(clRed);
    canvas.FillRect({0, 0, 5, 5});
    EXPECT_TRUE(bitmap.Empty()) << "drawing on an empty bitmap is harmless";
    bitmap.SetSize(3, 2);
    canvas.FillRect({0, 0, 5, 5});
    EXPECT_EQ(bitmap.ScanLine(1)[2], 0xFF0000u);
    other.SetSize(6, 6);
    bitmap.Assign(&other);
    // The brush is still red after SetSize and Assign. The corner (5, 5) exists only in the
    // assigned size.
    canvas.FillRect({4, 4, 6, 6});
    EXPECT_EQ(bitmap.ScanLine(5)[5], 0xFF0000u);
    // Drawing on the copy must leave the source white, even if the two share pixels after Assign.
    EXPECT_EQ(other.ScanLine(5)[5], 0xFFFFFFu);
}

}  // namespace
