#include "base/colors.h"

#include <array>

namespace {

constexpr TColor Rgb(int32_t r, int32_t g, int32_t b) { return r | g << 8 | b << 16; }

constexpr std::array<TColor, 25> kClassicScheme = {
    Rgb(192, 192, 192),  // scroll bar
    Rgb(0, 128, 128),    // desktop
    Rgb(0, 0, 128),      // active caption
    Rgb(128, 128, 128),  // inactive caption
    Rgb(192, 192, 192),  // menu
    Rgb(255, 255, 255),  // window
    Rgb(0, 0, 0),        // window frame
    Rgb(0, 0, 0),        // menu text
    Rgb(0, 0, 0),        // window text
    Rgb(255, 255, 255),  // caption text
    Rgb(192, 192, 192),  // active border
    Rgb(192, 192, 192),  // inactive border
    Rgb(128, 128, 128),  // application workspace
    Rgb(0, 0, 128),      // highlight
    Rgb(255, 255, 255),  // highlight text
    Rgb(192, 192, 192),  // button face
    Rgb(128, 128, 128),  // button shadow
    Rgb(128, 128, 128),  // grey text
    Rgb(0, 0, 0),        // button text
    Rgb(192, 192, 192),  // inactive caption text
    Rgb(255, 255, 255),  // button highlight
    Rgb(0, 0, 0),        // 3-D dark shadow
    Rgb(223, 223, 223),  // 3-D light
    Rgb(0, 0, 0),        // tooltip text
    Rgb(255, 255, 225),  // tooltip background
};

}  // namespace

TColor ColorToRGB(TColor color) {
    if (color >= 0) return color;
    const uint32_t index = static_cast<uint32_t>(color) & 0x7FFFFFFF;
    return index < kClassicScheme.size() ? kClassicScheme[index] : clBlack;
}

uint32_t ColorToPixel(TColor color) {
    const auto rgb = static_cast<uint32_t>(ColorToRGB(color));
    return (rgb & 0xFF) << 16 | (rgb & 0xFF00) | (rgb >> 16 & 0xFF);
}
