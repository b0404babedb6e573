#pragma once

#include <array>
#include <cstdint>

// The application icon as 16-colour art: 32 x 32 palette indices, top row first,
// and which pixels are opaque.
struct IndexedIcon {
    static constexpr int kSize = 32;
    std::array<uint32_t, 16> palette;  // 0x00RRGGBB
    std::array<uint8_t, kSize * kSize> index;
    std::array<bool, kSize * kSize> opaque;
};

// A golden star over a small red sleigh in a round dusk sky above the snow.
IndexedIcon PaintIcon();
