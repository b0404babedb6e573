/*
 * Checks how colour values with red in the lowest byte become plain RGB and then pixels with blue
 * in the lowest byte. ColorToRGB looks up values marked as system colours and passes plain ones
 * through, while ColorToPixel also resolves system colours before it swaps red and blue.
 */
#include "base/colors.h"

#include <gtest/gtest.h>

namespace {

TEST(Colors, SystemColoursResolveToTheClassicScheme) {
    const struct {
        TColor color;
        TColor rgb;
    } cases[] = {
        {static_cast<TColor>(0x8000000F), 0xC0C0C0},  // button face
        {static_cast<TColor>(0x80000008), 0x000000},  // window text
        {static_cast<TColor>(0x80000005), 0xFFFFFF},  // window
        {clBtnText, 0x000000},
        {clHighlight, 0x800000},
        {clHighlightText, 0xFFFFFF},
        {clBtnShadow, 0x808080},
        {static_cast<TColor>(0x80000063), clBlack},  // no such system colour
        {clTeal, 0x808000},
        {0x123456, 0x123456},
    };
    for (const auto& c : cases) EXPECT_EQ(ColorToRGB(c.color), c.rgb) << std::hex << c.color;
}

TEST(Colors, PixelsHaveRedOnTopOfGreenOnTopOfBlue) {
    EXPECT_EQ(ColorToPixel(clRed), 0xFF0000u);
    EXPECT_EQ(ColorToPixel(clBlue), 0x0000FFu);
    EXPECT_EQ(ColorToPixel(clTeal), 0x008080u);
    // RGB packs this as 0x030201, and the swap turns it into 0x010203.
    EXPECT_EQ(ColorToPixel(RGB(1, 2, 3)), 0x010203u);
    EXPECT_EQ(ColorToPixel(clBtnFace), 0xC0C0C0u);
    EXPECT_EQ(ColorToPixel(0x02FF8040), 0x4080FFu) << "the top byte never reaches a pixel";
}

TEST(Colors, RgbTakesEachChannelModulo256) {
    EXPECT_EQ(RGB(0x12, 0x34, 0x56), 0x563412);
    // 257 wraps to 0x01, while -1 and 511 both wrap to 0xFF.
    EXPECT_EQ(RGB(257, -1, 511), 0xFFFF01);
    EXPECT_EQ(RGB(255, 255, 255), clWhite);
}

}  // namespace
