/*
 * Fills and copies 32-bit pixel rectangles on a surface, clipped to the target. FillPixels and
 * CopyPixels first find the visible span in surface coordinates; CopyPixels then takes a plain
 * shift for equal sizes or per-axis index maps for scaling. Both copy paths trim the span to the
 * source's bounds, and set the source block aside when its memory may meet the destination's,
 * since the row loops rely on separate data.
 */
#include "framework/raster.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr int64_t kMaxExtent = std::numeric_limits<int32_t>::max();

// The visible part of a destination: columns [x0, x1), rows [y0, y1), in surface
// coordinates.
struct TSpan {
    int64_t x0, x1, y0, y1;
    // An area that misses the clip yields a start beyond its end, hence >= rather than ==.
    bool Empty() const { return x0 >= x1 || y0 >= y1; }
};

TSpan VisiblePart(const TDrawTarget& target, const TArea& area) {
    return {std::max<int64_t>(area.Left + target.Origin.X, target.Clip.Left),
            std::min<int64_t>(area.Right + target.Origin.X, target.Clip.Right),
            std::max<int64_t>(area.Top + target.Origin.Y, target.Clip.Top),
            std::min<int64_t>(area.Bottom + target.Origin.Y, target.Clip.Bottom)};
}

// __restrict promises that the two rows do not overlap. The copy paths keep that promise by
// reading from a separate block whenever Overlaps reports a meeting.
void CopyRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n) {
    std::memcpy(d, s, static_cast<size_t>(n) * sizeof(uint32_t));
}
void AndRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n) {
    for (int32_t i = 0; i < n; ++i) d[i] &= s[i];
}
void OrRow(uint32_t* __restrict d, const uint32_t* __restrict s, int32_t n) {
    for (int32_t i = 0; i < n; ++i) d[i] |= s[i];
}

void CombineRow(uint32_t* d, const uint32_t* s, int32_t n, TCopyMode mode) {
    switch (mode) {
    case cmSrcCopy: CopyRow(d, s, n); break;
    case cmSrcAnd: AndRow(d, s, n); break;
    case cmSrcPaint: OrRow(d, s, n); break;
    }
}

// Destination pixel i reads s[map[i]] with no bounds check, so the map must already be cut to the
// source's width, as ScaleMap does.
void StretchRow(uint32_t* __restrict d, const uint32_t* __restrict s, const int32_t* __restrict map, int32_t n,
                TCopyMode mode) {
    switch (mode) {
    case cmSrcCopy:
        for (int32_t i = 0; i < n; ++i) d[i] = s[map[i]];
        break;
    case cmSrcAnd:
        for (int32_t i = 0; i < n; ++i) d[i] &= s[map[i]];
        break;
    case cmSrcPaint:
        for (int32_t i = 0; i < n; ++i) d[i] |= s[map[i]];
        break;
    }
}

// Source index for each visible destination index first .. last-1, cut at both
// ends to the indexes whose source lies in [0, sourceLimit). The mapping never
// decreases, so the valid ones form one run.
std::vector<int32_t> ScaleMap(int64_t& first, int64_t& last, int64_t destStart, int64_t destSize,
                              int64_t sourceStart, int64_t sourceSize, int32_t sourceLimit) {
    std::vector<int32_t> map;
    // Needs last >= first, which CopyPixels ensures by leaving early on an empty span.
    map.reserve(static_cast<size_t>(last - first));
    int64_t validFirst = last;
    for (int64_t i = first; i < last; ++i) {
        // Enlarging 3 pixels to 6 gives source offsets 0, 0, 1, 1, 2, 2; reducing 6 to 3 gives 0,
        // 2, 4. The visible span starts no earlier than destStart, so the product is not negative
        // and the division rounds down.
        const int64_t s = sourceStart + (i - destStart) * sourceSize / destSize;
        if (s < 0) continue;
        if (s >= sourceLimit) break;
        if (map.empty()) validFirst = i;
        map.push_back(static_cast<int32_t>(s));
    }
    first = validFirst;
    // When no index qualifies, first and last come out equal and the caller's Empty test catches
    // it.
    last = validFirst + static_cast<int64_t>(map.size());
    return map;
}

// Compares whole address ranges, from the first pixel of the top row to the end of the bottom row.
// Blocks lying side by side in one surface can therefore count as overlapping, which costs an
// extra copy but does not change the result. The span and the source block must not be empty, as
// the last row is found by subtracting 1.
bool Overlaps(const TSurface& dest, const TSpan& span, const TPixelView& source, int64_t sx0, int64_t sx1,
              int64_t sy0, int64_t sy1) {
    const auto begin = [](const uint32_t* row, int64_t x) { return reinterpret_cast<uintptr_t>(row + x); };
    const uintptr_t d0 = begin(dest.Row(static_cast<int32_t>(span.y0)), span.x0);
    const uintptr_t d1 = begin(dest.Row(static_cast<int32_t>(span.y1 - 1)), span.x1);
    const uintptr_t s0 = begin(source.Row(static_cast<int32_t>(sy0)), sx0);
    const uintptr_t s1 = begin(source.Row(static_cast<int32_t>(sy1 - 1)), sx1);
    return d0 < s1 && s0 < d1;
}

// A copy of the source block [sx0, sx1) x [sy0, sy1), for copies within one surface.
struct TBlockCopy {
    std::vector<uint32_t> pixels;
    TPixelView view;
};

TBlockCopy CopyBlock(const TPixelView& source, int64_t sx0, int64_t sx1, int64_t sy0, int64_t sy1) {
    const auto width = static_cast<int32_t>(sx1 - sx0);
    const auto height = static_cast<int32_t>(sy1 - sy0);
    TBlockCopy block{std::vector<uint32_t>(static_cast<size_t>(width) * static_cast<size_t>(height)), {}};
    for (int32_t y = 0; y < height; ++y)
        CopyRow(block.pixels.data() + static_cast<ptrdiff_t>(y) * width,
                source.Row(static_cast<int32_t>(sy0) + y) + sx0, width);
    // The view points into the vector's buffer. Moving the block keeps that buffer, so the view
    // stays valid; a copied block would still view the original's pixels.
    block.view = {block.pixels.data(), width, height, width};
    return block;
}

void CopyUnscaled(const TSurface& dest, TSpan span, const TPixelView& source, int64_t shiftX, int64_t shiftY,
                  TCopyMode mode) {
    // Source pixel = destination pixel - shift; keep only those inside the source.
    span.x0 = std::max(span.x0, shiftX);
    // With the destination at 10 and the source at 4, shiftX is 6: column 10 reads source column
    // 4, and a source 20 wide ends the span at 26 or earlier.
    span.x1 = std::min(span.x1, shiftX + source.Width);
    span.y0 = std::max(span.y0, shiftY);
    span.y1 = std::min(span.y1, shiftY + source.Height);
    if (span.Empty()) return;

    TPixelView from = source;
    // Declared outside the branch because the view in from needs its pixels until the row loop
    // ends.
    TBlockCopy block;
    if (Overlaps(dest, span, source, span.x0 - shiftX, span.x1 - shiftX, span.y0 - shiftY, span.y1 - shiftY)) {
        block = CopyBlock(source, span.x0 - shiftX, span.x1 - shiftX, span.y0 - shiftY, span.y1 - shiftY);
        from = block.view;
        // The block's pixel (0, 0) belongs to the span's top left corner, so that corner becomes
        // the new shift.
        shiftX = span.x0;
        shiftY = span.y0;
    }
    const auto n = static_cast<int32_t>(span.x1 - span.x0);
    for (int64_t y = span.y0; y < span.y1; ++y)
        CombineRow(dest.Row(static_cast<int32_t>(y)) + span.x0,
                   from.Row(static_cast<int32_t>(y - shiftY)) + (span.x0 - shiftX), n, mode);
}

void CopyScaled(const TSurface& dest, TSpan span, const TArea& to, const TPixelView& source, const TArea& from,
                TCopyMode mode) {
    // Each axis is mapped on its own, and ScaleMap narrows the span to match the map it returns,
    // so columns[0] belongs to span.x0 and rows[0] to span.y0.
    std::vector<int32_t> columns =
        ScaleMap(span.x0, span.x1, to.Left, to.Right - to.Left, from.Left, from.Right - from.Left, source.Width);
    std::vector<int32_t> rows =
        ScaleMap(span.y0, span.y1, to.Top, to.Bottom - to.Top, from.Top, from.Bottom - from.Top, source.Height);
    // Must precede the front and back calls, which need maps that are not empty.
    if (span.Empty()) return;

    TPixelView pixels = source;
    TBlockCopy block;
    const int32_t sx0 = columns.front(), sy0 = rows.front();
    // The maps hold inclusive last indexes while Overlaps and CopyBlock take exclusive ends, hence
    // the + 1.
    if (Overlaps(dest, span, source, sx0, columns.back() + 1, sy0, rows.back() + 1)) {
        block = CopyBlock(source, sx0, columns.back() + 1, sy0, rows.back() + 1);
        pixels = block.view;
        // The block starts at source column sx0 and row sy0, so the maps are rebased to count from
        // its corner.
        for (int32_t& c : columns) c -= sx0;
        for (int32_t& r : rows) r -= sy0;
    }

    const auto n = static_cast<int32_t>(columns.size());
    const uint32_t* previous = nullptr;
    // ScaleMap keeps no negative index, so -1 matches no row and previous is not read while it is
    // null.
    int32_t previousRow = -1;
    for (size_t i = 0; i < rows.size(); ++i) {
        uint32_t* d = dest.Row(static_cast<int32_t>(span.y0 + static_cast<int64_t>(i))) + span.x0;
        // Enlarging repeats whole rows: a plain copy of the row just made.
        if (mode == cmSrcCopy && rows[i] == previousRow) CopyRow(d, previous, n);
        else StretchRow(d, pixels.Row(rows[i]), columns.data(), n, mode);
        // Reusing this row suits cmSrcCopy alone: under the other modes it also holds bits of its
        // own earlier contents.
        previous = d;
        previousRow = rows[i];
    }
}

}  // namespace

void FillPixels(const TDrawTarget& target, const TArea& area, uint32_t pixel) {
    const TSpan span = VisiblePart(target, area);
    if (span.Empty()) return;
    const auto n = static_cast<size_t>(span.x1 - span.x0);
    for (int64_t y = span.y0; y < span.y1; ++y)
        std::fill_n(target.Surface.Row(static_cast<int32_t>(y)) + span.x0, n, pixel);
}

void CopyPixels(const TDrawTarget& target, const TArea& to, const TPixelView& source, TPoint sourceOrigin,
                const TArea& from, TCopyMode mode) {
    const int64_t dw = to.Right - to.Left, dh = to.Bottom - to.Top;
    const int64_t sw = from.Right - from.Left, sh = from.Bottom - from.Top;
    // Empty or reversed rectangles draw nothing. The upper limit keeps the products in ScaleMap
    // below 2^62, within 64 bits.
    if (dw <= 0 || dh <= 0 || sw <= 0 || sh <= 0 || dw > kMaxExtent || dh > kMaxExtent || sw > kMaxExtent ||
        sh > kMaxExtent)
        return;
    const TSpan span = VisiblePart(target, to);
    if (span.Empty()) return;

    // Both rectangles in surface coordinates.
    const TArea toS{to.Left + target.Origin.X, to.Top + target.Origin.Y, to.Right + target.Origin.X,
                    to.Bottom + target.Origin.Y};
    const TArea fromS{from.Left + sourceOrigin.X, from.Top + sourceOrigin.Y, from.Right + sourceOrigin.X,
                      from.Bottom + sourceOrigin.Y};
    // Equal sizes need one constant offset per axis, so no index maps are built.
    if (dw == sw && dh == sh)
        CopyUnscaled(target.Surface, span, source, toS.Left - fromS.Left, toS.Top - fromS.Top, mode);
    else
        CopyScaled(target.Surface, span, toS, source, fromS, mode);
}
