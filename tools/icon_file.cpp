/*
 * Builds a Windows icon file with one 16-colour image in memory and writes it in one go. The parts
 * follow in fixed order: directory, bitmap header, palette, colour rows, mask rows. Put16 and
 * Put32 write the low byte first whatever the machine's own byte order.
 */
#include "tools/icon_file.h"

#include <fstream>
#include <stdexcept>
#include <vector>

namespace {

void Put16(std::vector<uint8_t>& out, uint16_t value) {
    out.push_back(static_cast<uint8_t>(value & 0xFF));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t value) {
    Put16(out, static_cast<uint16_t>(value & 0xFFFF));
    Put16(out, static_cast<uint16_t>(value >> 16));
}

}  // namespace

void WriteIconFile(const std::string& path, const IndexedIcon& icon) {
    constexpr int size = IndexedIcon::kSize;
    constexpr uint32_t colour_row = size / 2, mask_row = 4;  // bytes, already multiples of 4
    // 40 bytes of header, 64 of palette, 512 of colour and 128 of mask make 744.
    constexpr uint32_t image_bytes = 40 + 16 * 4 + colour_row * size + mask_row * size;
    std::vector<uint8_t> out;
    Put16(out, 0);  // reserved
    Put16(out, 1);  // icon
    Put16(out, 1);  // one image
    out.push_back(size);
    out.push_back(size);
    out.push_back(16);  // colours
    out.push_back(0);
    Put16(out, 1);  // planes
    Put16(out, 4);  // bits per pixel
    Put32(out, image_bytes);
    Put32(out, 6 + 16);  // the image follows the directory

    Put32(out, 40);
    Put32(out, size);
    // The format counts the colour rows and the mask rows together, so the height is 64.
    Put32(out, size * 2);
    Put16(out, 1);
    Put16(out, 4);
    Put32(out, 0);  // no compression
    Put32(out, (colour_row + mask_row) * size);
    Put32(out, 0);
    Put32(out, 0);
    Put32(out, 16);
    Put32(out, 0);
    // Palette entries are stored as blue, green, red and a zero.
    for (uint32_t rgb : icon.palette) {
        out.push_back(static_cast<uint8_t>(rgb & 0xFF));
        out.push_back(static_cast<uint8_t>((rgb >> 8) & 0xFF));
        out.push_back(static_cast<uint8_t>((rgb >> 16) & 0xFF));
        out.push_back(0);
    }
    // Bitmap rows run from the bottom up, so both loops start at the last row.
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; x += 2) {
            // The left pixel takes the high half of the byte: indices 9 and 7 give 0x97.
            out.push_back(static_cast<uint8_t>(icon.index[y * size + x] << 4 | icon.index[y * size + x + 1]));
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int x = 0; x < size; x += 8) {
            uint8_t bits = 0;
            for (int b = 0; b < 8; ++b) {
                // A set mask bit means transparent, the reverse of `opaque`, with the leftmost
                // pixel in the highest bit.
                if (!icon.opaque[y * size + x + b]) bits |= static_cast<uint8_t>(0x80 >> b);
            }
            out.push_back(bits);
        }
    }
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(out.data()), static_cast<std::streamsize>(out.size()));
    if (!file) throw std::runtime_error("cannot write " + path);
}
