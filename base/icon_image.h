#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// The first picture of a Windows .ico file with a 4-bit palette and a 1-bit
// transparency mask, as 0xAARRGGBB pixels, rows top to bottom.
struct TIconImage {
    int Width = 0;
    int Height = 0;
    std::vector<uint32_t> Pixels;
};

// Nothing when the bytes are not such an icon.
std::optional<TIconImage> DecodeIcon(std::span<const uint8_t> file);
