/*
 * Decodes the icon from the source tree and then damaged copies of it, expecting an image from the
 * first and no value from the others.
 */
#include "base/icon_image.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

namespace {

// A file that can't be opened comes back as an empty vector, which DecodeIcon refuses, so the
// ASSERT in the first test reports it.
std::vector<uint8_t> CommittedIcon() {
    std::ifstream file(std::string(WINTREL_SOURCE_DIR) + "/resources/wintrel.ico", std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(IconImage, DecodesTheCommittedIconWithItsMask) {
    const std::vector<uint8_t> file = CommittedIcon();
    const std::optional<TIconImage> icon = DecodeIcon(file);
    ASSERT_TRUE(icon.has_value());
    EXPECT_EQ(icon->Width, 32);
    EXPECT_EQ(icon->Height, 32);
    size_t opaque = 0;
    // The top byte is alpha. More than 512 but fewer than 1024 pixels must be fully opaque.
    for (uint32_t pixel : icon->Pixels) opaque += (pixel >> 24) == 0xFF;
    EXPECT_GT(opaque, 32u * 32u / 2) << "the picture itself";
    EXPECT_LT(opaque, 32u * 32u) << "the mask makes some of it transparent";
}

TEST(IconImage, RefusesWhatIsNotAFourBitIcon) {
    const std::vector<uint8_t> file = CommittedIcon();
    std::vector<uint8_t> truncated(file.begin(), file.end() - 1);
    std::vector<uint8_t> wrongType = file;
    wrongType[2] = 2;  // a cursor file
    std::vector<uint8_t> farOffset = file;
    // The image offset of the first directory entry starts at byte 18, low byte first, so these
    // two bytes move it to 65535 or beyond.
    farOffset[18] = 0xFF;
    farOffset[19] = 0xFF;
    for (const std::vector<uint8_t>& bytes : {truncated, wrongType, farOffset, std::vector<uint8_t>{}})
        EXPECT_FALSE(DecodeIcon(bytes).has_value());
}

}  // namespace
