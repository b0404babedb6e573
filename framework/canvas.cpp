/*
 * Draws filled rectangles, one-pixel outlines and pixel copies on the canvas's surface by way of
 * FillPixels and CopyPixels. The drawing methods ask Target() for the surface, origin and clip
 * together, so a change to one of these takes effect with the next call. Coordinates are widened
 * to 64 bits before an origin or a size is added, which keeps sums near the 32-bit limits from
 * overflowing. An operation ends in Changed even when clipping or a clear brush left nothing to
 * draw.
 */
#include "framework/canvas.h"

#include <algorithm>
#include <limits>

#include "framework/bitmap.h"
#include "framework/class_info.h"

namespace {

constexpr int64_t kDashOn = 18;
constexpr int64_t kDashPeriod = 24;

// Saturates instead of wrapping: taking the origin away from a clip edge can leave the 32-bit
// range.
int32_t Clamp32(int64_t v) {
    return static_cast<int32_t>(
        std::clamp<int64_t>(v, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// The indexes i in [0, length) for which start + i * step lies in [low, high).
void VisibleIndexes(int64_t start, int step, int64_t low, int64_t high, int64_t& first, int64_t& last) {
    // The range in first and last is narrowed in place, so calls for x and y can follow one
    // another on the same pair. With no movement on this axis the whole run is either kept or
    // emptied.
    if (step == 0) {
        if (start < low || start >= high) last = first;
    } else if (step > 0) {
        first = std::max(first, low - start);
        last = std::min(last, high - start);
    } else {
        // Walking down, the high bound limits the start of the run and the low bound its end. From
        // 10 with low 0 and high 8, first becomes 3 and last 11, which are the coordinates 7 down
        // to 0.
        first = std::max(first, start - high + 1);
        last = std::min(last, start - low + 1);
    }
}

// One side of an outline: length pixels from (x, y) in direction (dx, dy), the
// first of them being pixel number index of the whole outline, which sets the
// dash pattern's phase.
struct TEdge {
    int64_t x, y;
    int dx, dy;
    int64_t length, index;
};

void DrawEdge(const TDrawTarget& target, const TEdge& e, bool dashed, uint32_t pixel) {
    int64_t first = 0, last = e.length;
    // The clip is in surface coordinates and the edge in canvas coordinates, so the origin is
    // subtracted. Cutting the run beforehand keeps the loop from walking pixels far outside the
    // clip.
    VisibleIndexes(e.x, e.dx, int64_t{target.Clip.Left} - target.Origin.X, int64_t{target.Clip.Right} - target.Origin.X,
                   first, last);
    VisibleIndexes(e.y, e.dy, int64_t{target.Clip.Top} - target.Origin.Y, int64_t{target.Clip.Bottom} - target.Origin.Y,
                   first, last);
    for (int64_t i = first; i < last;) {
        int64_t end = last;
        if (dashed) {
            // The phase counts from the start of the outline, not of this edge or its visible
            // part, so dashes run on round corners and do not shift with the clip. With index 99
            // the phase at i = 0 is 3: 15 pixels are drawn, then at phase 18 the next 6 are
            // skipped and drawing resumes at i = 21.
            const int64_t phase = (e.index + i) % kDashPeriod;
            if (phase >= kDashOn) {
                i += kDashPeriod - phase;
                continue;
            }
            end = std::min(last, i + kDashOn - phase);
        }
        // The run's last pixel is end - 1. An edge walked leftwards or upwards has its ends
        // reversed, so they are sorted before 1 is added for the exclusive right and bottom.
        const int64_t x0 = e.x + i * e.dx, x1 = e.x + (end - 1) * e.dx;
        const int64_t y0 = e.y + i * e.dy, y1 = e.y + (end - 1) * e.dy;
        FillPixels(target, {std::min(x0, x1), std::min(y0, y1), std::max(x0, x1) + 1, std::max(y0, y1) + 1}, pixel);
        i = end;
    }
}

}  // namespace

TDrawTarget TCanvas::Target() const {
    TArea clip{0, 0, FSurface.Width, FSurface.Height};
    if (FClipRect) {
        clip.Left = std::max<int64_t>(clip.Left, int64_t{FClipRect->Left} + FOrigin.X);
        clip.Top = std::max<int64_t>(clip.Top, int64_t{FClipRect->Top} + FOrigin.Y);
        clip.Right = std::min<int64_t>(clip.Right, int64_t{FClipRect->Right} + FOrigin.X);
        clip.Bottom = std::min<int64_t>(clip.Bottom, int64_t{FClipRect->Bottom} + FOrigin.Y);
    }
    // An empty intersection becomes all zeros, the form ClipRect tests for. Otherwise the sides
    // now lie within the surface, so the casts below lose nothing.
    if (clip.Left >= clip.Right || clip.Top >= clip.Bottom) clip = {};
    return {FSurface, FOrigin,
            {static_cast<int32_t>(clip.Left), static_cast<int32_t>(clip.Top), static_cast<int32_t>(clip.Right),
             static_cast<int32_t>(clip.Bottom)}};
}

TRect TCanvas::ClipRect() const {
    const TRect clip = Target().Clip;
    // Without this test an empty clip would be shifted by the origin: with origin (5, 5) it would
    // come out as -5 on all sides instead of zero.
    if (clip == TRect{}) return {};
    return {Clamp32(int64_t{clip.Left} - FOrigin.X), Clamp32(int64_t{clip.Top} - FOrigin.Y),
            Clamp32(int64_t{clip.Right} - FOrigin.X), Clamp32(int64_t{clip.Bottom} - FOrigin.Y)};
}

void TCanvas::FillRect(const TRect& rect) {
    if (FBrush.Style() == bsSolid) FillPixels(Target(), AreaOf(rect), ColorToPixel(FBrush.Color()));
    Changed(AreaOf(rect));
}

void TCanvas::Rectangle(int32_t left, int32_t top, int32_t right, int32_t bottom) {
    // Corners may come in either order; a rectangle without width or height draws nothing but is
    // still reported to Changed.
    const int64_t l = std::min(left, right), r = std::max(left, right);
    const int64_t t = std::min(top, bottom), b = std::max(top, bottom);
    const int64_t w = r - l, h = b - t;
    if (w > 0 && h > 0) {
        const TDrawTarget target = Target();
        if (FBrush.Style() == bsSolid) FillPixels(target, {l + 1, t + 1, r - 1, b - 1}, ColorToPixel(FBrush.Color()));
        // Clockwise from the top left corner, each pixel on exactly one side.
        const int64_t bottomLength = h > 1 ? w - 1 : 0;
        // In a single row or column the top and right sides already cover all pixels, so the
        // bottom and left sides get length zero and nothing is drawn twice.
        const int64_t leftLength = w > 1 ? std::max<int64_t>(h - 2, 0) : 0;
        // The last number is the count of outline pixels before that side. A 4 by 3 rectangle has
        // sides of 4, 2, 3 and 1 pixels starting at 0, 4, 6 and 9, ten in all.
        const TEdge edges[] = {
            {l, t, 1, 0, w, 0},
            {r - 1, t + 1, 0, 1, h - 1, w},
            {r - 2, b - 1, -1, 0, bottomLength, w + h - 1},
            {l, b - 2, 0, -1, leftLength, w + h - 1 + bottomLength},
        };
        const uint32_t pixel = ColorToPixel(FPen.Color());
        for (const TEdge& edge : edges) DrawEdge(target, edge, FPen.Style() == psDash, pixel);
    }
    Changed({l, t, r, b});
}

void TCanvas::Transfer(const TArea& to, const TCanvas& source, const TArea& from, TCopyMode mode) {
    // The source canvas supplies its surface and origin; its clip rectangle plays no part.
    CopyPixels(Target(), to, source.FSurface, source.FOrigin, from, mode);
    Changed(to);
}

void TCanvas::Transfer(const TArea& to, const TBitmap& bitmap, TCopyMode mode) {
    CopyPixels(Target(), to, bitmap.Pixels(), {}, {0, 0, bitmap.Width(), bitmap.Height()}, mode);
    Changed(to);
}

void TCanvas::CopyRect(const TRect& dest, const TCanvas& source, const TRect& sourceRect) {
    Transfer(AreaOf(dest), source, AreaOf(sourceRect), FCopyMode);
}

void TCanvas::StretchDraw(const TRect& rect, const TBitmap& bitmap) { Transfer(AreaOf(rect), bitmap, FCopyMode); }

void TCanvas::Draw(int32_t x, int32_t y, const TBitmap& bitmap) {
    Transfer({x, y, int64_t{x} + bitmap.Width(), int64_t{y} + bitmap.Height()}, bitmap, FCopyMode);
}

// The area is there for overrides. An override that does not call this version keeps OnChange from
// firing.
void TCanvas::Changed(const TArea&) {
    if (OnChange) OnChange(this);
}

bool BitBlt(TCanvas& dest, int32_t x, int32_t y, int32_t width, int32_t height, const TCanvas& source,
            int32_t sourceX, int32_t sourceY, uint32_t rop) {
    // The three accepted codes are TCopyMode values, which makes the cast below valid. The mode
    // comes from rop, so dest's own CopyMode is not consulted.
    if (rop != cmSrcCopy && rop != cmSrcAnd && rop != cmSrcPaint) return false;
    const TArea to{x, y, int64_t{x} + width, int64_t{y} + height};
    const TArea from{sourceX, sourceY, int64_t{sourceX} + width, int64_t{sourceY} + height};
    dest.Transfer(to, source, from, static_cast<TCopyMode>(rop));
    return true;
}

// This descriptor and the two after it are built without TClassBuilder, so they carry a name and a
// parent but no stored properties and no factory.
const TClassInfo& TBrush::StaticClassInfo() {
    static const TClassInfo info("TBrush", &TPersistent::StaticClassInfo());
    return info;
}

const TClassInfo& TPen::StaticClassInfo() {
    static const TClassInfo info("TPen", &TPersistent::StaticClassInfo());
    return info;
}

const TClassInfo& TCanvas::StaticClassInfo() {
    static const TClassInfo info("TCanvas", &TPersistent::StaticClassInfo());
    return info;
}
