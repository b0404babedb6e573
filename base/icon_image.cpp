/*
 * Decodes an icon in two stages: every size and offset is checked against the file first, then the
 * pixel loop reads without further checks. A change to the loop's indexing therefore needs a
 * matching change to the checks.
 */
#include "base/icon_image.h"

#include "base/little_endian.h"

namespace {

uint32_t Read16(std::span<const uint8_t> bytes, size_t at) { return ReadLittleEndian16(bytes.data() + at); }
uint32_t Read32(std::span<const uint8_t> bytes, size_t at) { return ReadLittleEndian32(bytes.data() + at); }

}  // namespace

std::optional<TIconImage> DecodeIcon(std::span<const uint8_t> file) {
    constexpr size_t kDirectory = 6, kEntry = 16, kInfoHeader = 40, kPalette = 16 * 4;
    if (file.size() < kDirectory + kEntry || Read16(file, 0) != 0 || Read16(file, 2) != 1 || Read16(file, 4) < 1)
        return std::nullopt;
    const uint32_t offset = Read32(file, kDirectory + 12);
    // The offset is compared first, because the unsigned subtraction would wrap if it lay past the
    // end.
    if (offset > file.size() || file.size() - offset < kInfoHeader + kPalette) return std::nullopt;
    const std::span<const uint8_t> dib = file.subspan(offset);
    const int width = static_cast<int>(Read32(dib, 4));
    const int height = static_cast<int>(Read32(dib, 8)) / 2;  // colour rows, then the mask's
    if (Read32(dib, 0) != kInfoHeader || Read16(dib, 14) != 4 || width <= 0 || height <= 0 || width > 256 ||
        height > 256)
        return std::nullopt;
    // Rows are padded to four bytes: a width of 20 needs 10 bytes of colour but takes 12, and its
    // mask row takes 4.
    const size_t colourRow = (static_cast<size_t>(width) * 4 + 31) / 32 * 4;
    const size_t maskRow = (static_cast<size_t>(width) + 31) / 32 * 4;
    const size_t colours = kInfoHeader + kPalette;
    const size_t mask = colours + colourRow * height;
    if (dib.size() < mask + maskRow * height) return std::nullopt;

    TIconImage icon{width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height)};
    for (int y = 0; y < height; ++y) {
        const size_t row = static_cast<size_t>(height - 1 - y);  // stored bottom-up
        for (int x = 0; x < width; ++x) {
            const uint8_t pair = dib[colours + row * colourRow + x / 2];
            // The high half of a byte is the left pixel: x = 5 reads the low half of byte 2.
            const size_t index = x % 2 == 0 ? pair >> 4 : pair & 15;
            const size_t entry = kInfoHeader + index * 4;
            const bool transparent = (dib[mask + row * maskRow + x / 8] >> (7 - x % 8)) & 1;
            // Palette entries are stored blue, green, red. A transparent pixel keeps its colour
            // under zero alpha.
            icon.Pixels[static_cast<size_t>(y) * width + x] =
                (transparent ? 0u : 0xFF000000u) | dib[entry + 2] << 16 | dib[entry + 1] << 8 | dib[entry];
        }
    }
    return icon;
}
