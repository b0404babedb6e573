// The executable's resources as committed: the screen-saver description and the
// 16-colour icon file.
#include "tests/assets/asset_bytes.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(DescriptionResource, IsTheUtf16TextWithTwoZeroCharacters) {
    const std::string text = "CRNSAVE : Screen Saver.Wintrel";
    ASSERT_EQ(text.size(), 30u);
    std::string expected;
    // Writes each character as its low byte and a zero high byte, which is UTF-16 little-endian
    // for plain ASCII text only. With the two zero characters the resource is 30 * 2 + 4 = 64
    // bytes.
    for (char c : text) expected += std::string{c, '\0'};
    expected += std::string(4, '\0');
    EXPECT_EQ(ReadAsset("resources/description.bin"), expected);
}

TEST(MainIcon, HoldsOne32By32ImageIn16Colours) {
    const std::string ico = ReadAsset("resources/wintrel.ico");
    // Offsets of the parts in file order: a 6-byte header and one 16-byte entry, the 40-byte
    // bitmap header, 16 palette entries of 4 bytes, then 32 colour rows of 16 bytes. The mask thus
    // starts at 638 and the file ends at 766.
    constexpr size_t kImage = 22, kPalette = kImage + 40, kColour = kPalette + 64, kMask = kColour + 16 * 32;
    ASSERT_EQ(ico.size(), kMask + 4 * 32);
    EXPECT_EQ(U16(ico, 0), 0);
    EXPECT_EQ(U16(ico, 2), 1) << "icon, not cursor";
    EXPECT_EQ(U16(ico, 4), 1) << "one image";
    EXPECT_EQ(U8(ico, 6), 32);
    EXPECT_EQ(U8(ico, 7), 32);
    EXPECT_EQ(U8(ico, 8), 16) << "colours";
    EXPECT_EQ(U8(ico, 9), 0);
    EXPECT_EQ(U16(ico, 10), 1) << "planes";
    EXPECT_EQ(U16(ico, 12), 4) << "bits per pixel";
    EXPECT_EQ(U32(ico, 14), ico.size() - kImage);
    EXPECT_EQ(U32(ico, 18), kImage);
    EXPECT_EQ(U32(ico, kImage), 40u);
    EXPECT_EQ(S32(ico, kImage + 4), 32);
    EXPECT_EQ(S32(ico, kImage + 8), 64) << "colour and mask bitmaps together";
    EXPECT_EQ(U16(ico, kImage + 12), 1);
    EXPECT_EQ(U16(ico, kImage + 14), 4);
    EXPECT_EQ(U32(ico, kImage + 16), 0u);

    // A picture, not a blank: most pixels opaque, several colours, and every
    // transparent pixel black in the colour bitmap so it shows nothing there.
    int opaque = 0;
    std::set<int> colours;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Two pixels share a byte, the left one in the high half: x = 5 is the low half of
            // byte 2. Colour and mask rows are stored in the same order, so the same y pairs them
            // without turning the picture over.
            int index = U8(ico, kColour + y * 16 + x / 2) >> (x % 2 == 0 ? 4 : 0) & 0xF;
            bool transparent = U8(ico, kMask + y * 4 + x / 8) >> (7 - x % 8) & 1;
            if (transparent) {
                size_t entry = kPalette + 4 * index;
                // The three colour bytes are ORed together, so the result is 0 only if all of them
                // are.
                EXPECT_EQ(U8(ico, entry) | U8(ico, entry + 1) | U8(ico, entry + 2), 0) << x << "," << y;
            } else {
                ++opaque;
                colours.insert(index);
            }
        }
    }
    EXPECT_GT(opaque, 32 * 32 / 2);
    EXPECT_GE(colours.size(), 6u);
}

}  // namespace
