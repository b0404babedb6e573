/*
 * Translates between BMP files in memory and 0x00RRGGBB pixels. Reading takes two steps:
 * ReadBmpLayout checks the headers and sizes and records where the rows lie, then DecodeBmpPixels
 * follows that record without checking again, so it must be given the same bytes and a destination
 * of the layout's size. EncodeBmp does the reverse in one call and writes the rows bottom up.
 */
#include "framework/bmp_codec.h"


#include "base/little_endian.h"
#include "framework/graphic_errors.h"

namespace {

constexpr size_t kFileHeaderSize = 14;
constexpr size_t kInfoHeaderSize = 40;
constexpr uint32_t kUncompressed = 0;

[[noreturn]] void NotValid() { throw EInvalidGraphic("Bitmap image is not valid"); }
[[noreturn]] void Unsupported() { throw EInvalidGraphic("Unsupported bitmap format"); }

int32_t I32(const uint8_t* p) { return static_cast<int32_t>(ReadLittleEndian32(p)); }

// Overwrites bytes in place, so out must already have its full size.
void PutU16(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    out[at] = static_cast<uint8_t>(value);
    out[at + 1] = static_cast<uint8_t>(value >> 8);
}
void PutU32(std::vector<uint8_t>& out, size_t at, uint32_t value) {
    PutU16(out, at, value);
    PutU16(out, at + 2, value >> 16);
}

uint32_t PixelFromBgr(const uint8_t* p) { return static_cast<uint32_t>(p[2]) << 16 | p[1] << 8 | p[0]; }
void BgrFromPixel(uint32_t pixel, uint8_t* p) {
    p[0] = static_cast<uint8_t>(pixel);
    p[1] = static_cast<uint8_t>(pixel >> 8);
    p[2] = static_cast<uint8_t>(pixel >> 16);
}

int BitsPerPixel(TPixelFormat format) { return format == pf1bit ? 1 : format == pf24bit ? 24 : 32; }

// Rows are padded to whole 32-bit words: five pixels at 24 bits make 120 bits, (120 + 31) / 32
// gives 4 words, so 16 bytes, the last one padding.
uint64_t RowBytes(int32_t width, int bits) { return (static_cast<uint64_t>(width) * bits + 31) / 32 * 4; }

// The sum of squared channel differences, at most 3 x 255 x 255 = 195075. Comparing distances
// needs no square root.
int ChannelDistance(uint32_t a, uint32_t b) {
    int sum = 0;
    for (int shift = 0; shift < 24; shift += 8) {
        const int d = static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF);
        sum += d * d;
    }
    return sum;
}

}  // namespace

TBmpLayout ReadBmpLayout(const uint8_t* file, size_t size) {
    // With 54 bytes present, the reads at fixed offsets below stay inside the file; the furthest
    // ends at byte 50.
    if (size < kFileHeaderSize + kInfoHeaderSize || file[0] != 'B' || file[1] != 'M') NotValid();
    const uint32_t infoSize = ReadLittleEndian32(file + 14);
    // A longer header is accepted: the fields read here lie in its first 40 bytes, and the palette
    // is looked for after its full length.
    if (infoSize < kInfoHeaderSize) Unsupported();
    if (infoSize > size - kFileHeaderSize) NotValid();

    TBmpLayout layout;
    const int32_t width = I32(file + 18);
    const int32_t height = I32(file + 22);
    // The lower bound on height also keeps the negation below from overflowing on the most
    // negative value.
    if (width < 0 || width > kMaxPictureSide || height < -kMaxPictureSide || height > kMaxPictureSide) NotValid();
    layout.Width = width;
    // A negative height marks rows stored top first: -150 gives Height 150 and TopDown true.
    layout.Height = height < 0 ? -height : height;
    layout.TopDown = height < 0;
    if (ReadLittleEndian16(file + 26) != 1) NotValid();

    const uint16_t bits = ReadLittleEndian16(file + 28);
    if (bits == 1) layout.PixelFormat = pf1bit;
    else if (bits == 24) layout.PixelFormat = pf24bit;
    else if (bits == 32) layout.PixelFormat = pf32bit;
    else Unsupported();
    if (ReadLittleEndian32(file + 30) != kUncompressed) Unsupported();

    if (layout.PixelFormat == pf1bit) {
        // Colours-used 0 means the full two entries; a missing entry reads as black.
        const uint32_t used = ReadLittleEndian32(file + 46);
        // One bit can select only two entries, so a larger count is cut to two.
        const size_t entries = used == 0 || used > 2 ? 2 : used;
        const size_t paletteAt = kFileHeaderSize + infoSize;
        // The check of infoSize keeps paletteAt within size, so this subtraction cannot wrap.
        if (entries * 4 > size - paletteAt) NotValid();
        layout.Palette = {0, 0};
        for (size_t i = 0; i < entries; ++i) layout.Palette[i] = PixelFromBgr(file + paletteAt + i * 4);
    }

    const uint64_t rowBytes = RowBytes(layout.Width, bits);
    const uint32_t offset = ReadLittleEndian32(file + 10);
    // The offset is tested first, since size - offset would wrap if it lay beyond the end.
    if (offset > size || rowBytes * static_cast<uint64_t>(layout.Height) > size - offset) NotValid();
    layout.PixelOffset = offset;
    layout.RowBytes = static_cast<size_t>(rowBytes);
    return layout;
}

void DecodeBmpPixels(const uint8_t* file, const TBmpLayout& layout, const TSurface& dest) {
    for (int32_t row = 0; row < layout.Height; ++row) {
        const uint8_t* src = file + layout.PixelOffset + static_cast<size_t>(row) * layout.RowBytes;
        // Bottom-up is the usual order: with Height 3, file row 0 lands in picture row 2.
        uint32_t* out = dest.Row(layout.TopDown ? row : layout.Height - 1 - row);
        switch (layout.PixelFormat) {
        case pf1bit:
            // The leftmost pixel is the highest bit: x = 10 reads byte 1 and shifts it right by 5.
            for (int32_t x = 0; x < layout.Width; ++x) out[x] = layout.Palette[src[x >> 3] >> (7 - (x & 7)) & 1];
            break;
        case pf24bit:
            for (int32_t x = 0; x < layout.Width; ++x) out[x] = PixelFromBgr(src + x * 3);
            break;
        case pf32bit:
            for (int32_t x = 0; x < layout.Width; ++x) out[x] = PixelFromBgr(src + x * 4);
            break;
        }
    }
}

std::vector<uint8_t> EncodeBmp(const TPixelView& pixels, TPixelFormat format, const TMonoPalette& palette) {
    const int bits = BitsPerPixel(format);
    const size_t paletteSize = format == pf1bit ? 8 : 0;
    const size_t offset = kFileHeaderSize + kInfoHeaderSize + paletteSize;
    const size_t rowBytes = static_cast<size_t>(RowBytes(pixels.Width, bits));
    const size_t imageSize = rowBytes * static_cast<size_t>(pixels.Height);

    // The zero fill matters: header fields not set below, row padding and the fourth byte of
    // 32-bit pixels stay 0, and the 1-bit case only ever sets bits.
    std::vector<uint8_t> out(offset + imageSize);
    out[0] = 'B';
    out[1] = 'M';
    PutU32(out, 2, static_cast<uint32_t>(out.size()));
    PutU32(out, 10, static_cast<uint32_t>(offset));
    PutU32(out, 14, kInfoHeaderSize);
    PutU32(out, 18, static_cast<uint32_t>(pixels.Width));
    PutU32(out, 22, static_cast<uint32_t>(pixels.Height));
    PutU16(out, 26, 1);
    PutU16(out, 28, static_cast<uint32_t>(bits));
    PutU32(out, 30, kUncompressed);
    PutU32(out, 34, static_cast<uint32_t>(imageSize));
    if (format == pf1bit) {
        PutU32(out, 46, 2);
        BgrFromPixel(palette[0], &out[54]);
        BgrFromPixel(palette[1], &out[58]);
    }

    for (int32_t y = 0; y < pixels.Height; ++y) {
        const uint32_t* in = pixels.Row(y);
        // Picture row 0 goes last in the file, in keeping with the positive height in the header.
        uint8_t* dst = &out[offset + static_cast<size_t>(pixels.Height - 1 - y) * rowBytes];
        switch (format) {
        case pf1bit:
            for (int32_t x = 0; x < pixels.Width; ++x) {
                const uint32_t p = in[x] & 0xFFFFFF;
                // Exact matches are settled before distances, and a tie goes to entry 0. With
                // black as entry 0 and white as entry 1, 0x808080 is 49152 from black and 48387
                // from white, so its bit is set.
                const bool one = p == palette[1] ||
                                 (p != palette[0] && ChannelDistance(p, palette[1]) < ChannelDistance(p, palette[0]));
                if (one) dst[x >> 3] |= static_cast<uint8_t>(0x80 >> (x & 7));
            }
            break;
        case pf24bit:
            for (int32_t x = 0; x < pixels.Width; ++x) BgrFromPixel(in[x], dst + x * 3);
            break;
        case pf32bit:
            for (int32_t x = 0; x < pixels.Width; ++x) BgrFromPixel(in[x], dst + x * 4);
            break;
        }
    }
    return out;
}
