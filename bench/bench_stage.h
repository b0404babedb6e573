#pragma once

// A stage for the benchmarks, with its internal steps within reach, and the
// plain memory work each one is measured against.

#include <cstdint>
#include <cstring>
#include <vector>

#include "framework/application.h"
#include "platform/headless/headless.h"
#include "sprites/spritebx.h"

class TBenchStage : public TSpriteBox {
public:
    using TSpriteBox::TSpriteBox;
    using TSpriteBox::ComposeBackground;
    using TSpriteBox::FillGradient;
    using TSpriteBox::RebuildBackground;
};

// Pixels with a known stride, as a frame or a picture holds them.
struct TBenchFrame {
    TBenchFrame(int32_t width, int32_t height)
        : Width(width), Pixels(static_cast<size_t>(width) * static_cast<size_t>(height), 0x204060) {}
    uint32_t* Row(int32_t y) { return Pixels.data() + static_cast<ptrdiff_t>(y) * Width; }

    int32_t Width;
    std::vector<uint32_t> Pixels;
};

// Copies a width x height block between frames, row by row.
inline void CopyBlock(TBenchFrame& dest, int32_t x, int32_t y, TBenchFrame& source, int32_t sx, int32_t sy,
                      int32_t width, int32_t height) {
    for (int32_t row = 0; row < height; ++row)
        std::memcpy(dest.Row(y + row) + x, source.Row(sy + row) + sx, static_cast<size_t>(width) * sizeof(uint32_t));
}

// A pattern picture, so that no copy can take shortcuts over uniform pixels.
inline void FillBenchPicture(TBitmap& picture, int32_t width, int32_t height) {
    picture.SetSize(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x)
            picture.ScanLine(y)[x] = static_cast<uint32_t>(x * 2654435761u ^ y * 40503u) & 0xFFFFFF;
}
