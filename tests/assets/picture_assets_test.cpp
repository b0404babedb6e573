// The five scene pictures as committed: their exact BMP form, and what the stage
// needs of each sprite's mask and image when it ANDs the one and ORs the other.
#include "tests/assets/asset_bytes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The numbers depend on each other: file_bytes is pixel_offset plus pixel_bytes, and pixel_offset
// is 54 for the two headers plus 4 for each palette entry, hence 62 for the 1-bit mask. Change
// them together when a picture changes.
struct PictureForm {
    const char* path;
    int32_t width, height;
    uint16_t bits;
    uint32_t pixel_offset, pixel_bytes, file_bytes, colours_used;
};

const PictureForm kBackground{"saver/background.bmp", 640, 480, 24, 54, 921600, 921654, 0};
const PictureForm kLargeMask{"saver/sleigh_large_mask.bmp", 280, 150, 1, 62, 5400, 5462, 2};
const PictureForm kLargeImage{"saver/sleigh_large_image.bmp", 280, 150, 24, 54, 126000, 126054, 0};
const PictureForm kSmallMask{"saver/sleigh_small_mask.bmp", 60, 32, 24, 54, 5760, 5814, 0};
const PictureForm kSmallImage{"saver/sleigh_small_image.bmp", 60, 32, 24, 54, 5760, 5814, 0};

// Pixels as 0x00RRGGBB, top row first, decoded straight from the file's bytes.
struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    // No range check: x and y must lie inside the picture.
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

// Understands only the forms listed above: 1 bit with a two-entry palette, or 24 bits,
// uncompressed and with a positive height. It checks none of this itself; the test of the exact
// BMP form does.
Picture Decode(const std::string& bmp) {
    Picture picture;
    picture.width = S32(bmp, 18);
    picture.height = S32(bmp, 22);
    const uint16_t bits = U16(bmp, 28);
    // Rows are padded to a multiple of 4 bytes. The 280-pixel 1-bit mask needs 35 bytes, and (280
    // + 31) / 32 * 4 gives 36; a 60-pixel 24-bit row is already even at 180.
    const size_t row_bytes = (static_cast<size_t>(picture.width) * bits + 31) / 32 * 4;
    const size_t offset = U32(bmp, 10);
    picture.pixels.resize(static_cast<size_t>(picture.width) * picture.height);
    for (int y = 0; y < picture.height; ++y) {
        size_t row = offset + (picture.height - 1 - y) * row_bytes;  // stored bottom-up
        for (int x = 0; x < picture.width; ++x) {
            uint32_t pixel;
            if (bits == 1) {
                // The leftmost pixel is the highest bit of its byte: x = 10 is read from byte 1,
                // shifted right by 5.
                bool index = U8(bmp, row + x / 8) >> (7 - x % 8) & 1;
                size_t entry = 54 + (index ? 4 : 0);
                // Palette entries, like 24-bit pixels, are stored blue, green, red, so the bytes
                // are swapped round to reach 0x00RRGGBB.
                pixel = static_cast<uint32_t>(U8(bmp, entry + 2)) << 16 | U8(bmp, entry + 1) << 8 | U8(bmp, entry);
            } else {
                size_t at = row + 3 * static_cast<size_t>(x);
                pixel = static_cast<uint32_t>(U8(bmp, at + 2)) << 16 | U8(bmp, at + 1) << 8 | U8(bmp, at);
            }
            picture.pixels[static_cast<size_t>(y) * picture.width + x] = pixel;
        }
    }
    return picture;
}

TEST(ScenePictures, EachHasItsExactBmpForm) {
    for (const PictureForm& form : {kBackground, kLargeMask, kLargeImage, kSmallMask, kSmallImage}) {
        SCOPED_TRACE(form.path);
        const std::string bmp = ReadAsset(form.path);
        // Asserted first, so that an absent or cut-off file stops here before the fixed offsets
        // below are read.
        ASSERT_EQ(bmp.size(), form.file_bytes);
        EXPECT_EQ(bmp.substr(0, 2), "BM");
        EXPECT_EQ(U32(bmp, 2), form.file_bytes);
        EXPECT_EQ(U16(bmp, 6), 0);
        EXPECT_EQ(U16(bmp, 8), 0);
        EXPECT_EQ(U32(bmp, 10), form.pixel_offset);
        EXPECT_EQ(U32(bmp, 14), 40u);
        EXPECT_EQ(S32(bmp, 18), form.width);
        EXPECT_EQ(S32(bmp, 22), form.height) << "positive: rows stored bottom-up";
        EXPECT_EQ(U16(bmp, 26), 1);
        EXPECT_EQ(U16(bmp, 28), form.bits);
        EXPECT_EQ(U32(bmp, 30), 0u) << "no compression";
        EXPECT_EQ(U32(bmp, 34), form.pixel_bytes);
        EXPECT_EQ(U32(bmp, 46), form.colours_used);
        if (form.bits == 1) {
            // The length 8 is given because the text contains zero bytes, at which a plain C
            // string would end.
            EXPECT_EQ(bmp.substr(54, 8), std::string("\0\0\0\0\xFF\xFF\xFF\0", 8)) << "index 0 black, 1 white";
        }
    }
}

struct SpriteCase {
    const char* name;
    PictureForm mask, image;
};

const SpriteCase kSprites[] = {{"large", kLargeMask, kLargeImage}, {"small", kSmallMask, kSmallImage}};

// A drawn pixel is (background AND mask) OR image. A white mask pixel keeps the background, so the
// image must be 0 there or it would add colour; a black one clears it, so the image alone shows.
// Any other mask value would let through only some bits of the background.
TEST(SleighSprites, MaskAndImageFollowTheStampingRules) {
    for (const SpriteCase& sprite : kSprites) {
        SCOPED_TRACE(sprite.name);
        const Picture mask = Decode(ReadAsset(sprite.mask.path));
        const Picture image = Decode(ReadAsset(sprite.image.path));
        ASSERT_EQ(mask.width, image.width);
        ASSERT_EQ(mask.height, image.height);
        int covered = 0, holes = 0, grey = 0, haze = 0;
        for (int y = 0; y < mask.height; ++y) {
            for (int x = 0; x < mask.width; ++x) {
                uint32_t m = mask.At(x, y), i = image.At(x, y);
                if (m != 0 && m != 0xFFFFFF) ++grey;
                if (m == 0xFFFFFF && i != 0) ++haze;
                if (m == 0) ++covered;
                if (m == 0 && i == 0) ++holes;
            }
            // The stage never shows the last column while the sprite flies right.
            EXPECT_EQ(mask.At(mask.width - 1, y), 0xFFFFFFu) << "row " << y;
            EXPECT_EQ(image.At(image.width - 1, y), 0u) << "row " << y;
        }
        EXPECT_EQ(grey, 0) << "mask pixels neither black nor white";
        EXPECT_EQ(haze, 0) << "image pixels that would tint the background";
        EXPECT_EQ(holes, 0) << "pure black inside the silhouette shows as holes";
        double share = static_cast<double>(covered) / (mask.width * mask.height);
        EXPECT_GT(share, 0.15) << "the sleigh and team fill a fair part of the picture";
        EXPECT_LT(share, 0.6) << "with sky showing between them";
    }
}

// The small sprite is the same scene drawn small: its silhouette matches the large
// one's, read at the small size.
TEST(SleighSprites, SmallSilhouetteMatchesTheLargeOne) {
    const Picture large = Decode(ReadAsset(kLargeMask.path));
    const Picture small = Decode(ReadAsset(kSmallMask.path));
    int agree = 0;
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            // Each small pixel stands for a block of the large mask, about 4.67 pixels on a side.
            // Integer division makes the blocks 4 or 5 wide, 0 to 4, then 4 to 9, and since each
            // ends where the next begins, no large pixel is skipped or counted twice.
            int x0 = x * large.width / small.width, x1 = (x + 1) * large.width / small.width;
            int y0 = y * large.height / small.height, y1 = (y + 1) * large.height / small.height;
            int black = 0;
            for (int ly = y0; ly < y1; ++ly) {
                for (int lx = x0; lx < x1; ++lx) black += large.At(lx, ly) == 0;
            }
            // A block counts as covered when at least half of it is black: 8 of 16 pixels are
            // enough in a 4 x 4 block.
            bool large_covers = 2 * black >= (x1 - x0) * (y1 - y0);
            agree += large_covers == (small.At(x, y) == 0);
        }
    }
    // Of 60 x 32 = 1920 pixels, more than 1632 must agree; the rest leaves room for edges that
    // differ at the small size.
    EXPECT_GT(agree, small.width * small.height * 85 / 100);
}

struct Mean {
    double r = 0, g = 0, b = 0;
};

// Averages each channel over rows from up to but not including to. The range must not be empty, or
// the division is by zero.
Mean MeanOfRows(const Picture& picture, int from, int to) {
    Mean mean;
    for (int y = from; y < to; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            uint32_t p = picture.At(x, y);
            mean.r += p >> 16 & 0xFF, mean.g += p >> 8 & 0xFF, mean.b += p & 0xFF;
        }
    }
    double n = static_cast<double>(to - from) * picture.width;
    return {mean.r / n, mean.g / n, mean.b / n};
}

// Upright, channels in order: a grey-blue sky above, a warm glow low down, snow below.
TEST(Background, DuskSkyAboveWarmHorizonAboveSnow) {
    const Picture background = Decode(ReadAsset(kBackground.path));
    Mean top = MeanOfRows(background, 0, 48);
    Mean glow = MeanOfRows(background, 260, 300);
    Mean ground = MeanOfRows(background, 460, 480);
    EXPECT_GT(top.b, top.r + 20);
    EXPECT_GT(glow.r, glow.b + 40);
    EXPECT_GT(glow.r + glow.g + glow.b, top.r + top.g + top.b + 150);
    EXPECT_GT(std::min({ground.r, ground.g, ground.b}), 170) << "snow is pale";
}

}  // namespace
