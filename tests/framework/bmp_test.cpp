// BMP files written and read through TBitmap, checked field by field against the
// file layout rather than against files of our own.

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "framework/bitmap.h"
#include "framework/graphic_errors.h"
#include "framework/memory_stream.h"

namespace {

// Reads four bytes, lowest first. The top byte is made unsigned before the shift, since a value of
// 0x80 or more shifted by 24 does not fit a signed int. The caller ensures that at + 3 is inside
// the vector.
uint32_t U32At(const std::vector<uint8_t>& f, size_t at) {
    return f[at] | f[at + 1] << 8 | f[at + 2] << 16 | static_cast<uint32_t>(f[at + 3]) << 24;
}
uint16_t U16At(const std::vector<uint8_t>& f, size_t at) { return static_cast<uint16_t>(f[at] | f[at + 1] << 8); }
// Writes in the same byte order as U32At reads. Negative sizes are cast to unsigned by the caller,
// so -2 is stored as 0xFFFFFFFE.
void PutU32(std::vector<uint8_t>& f, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) f[at + i] = static_cast<uint8_t>(v >> (8 * i));
}
void PutU16(std::vector<uint8_t>& f, size_t at, uint16_t v) {
    f[at] = static_cast<uint8_t>(v);
    f[at + 1] = static_cast<uint8_t>(v >> 8);
}

// Each channel follows its own formula, so swapped channels, rows or columns show up. Pixel 1,2
// has red 37 + 182 = 219, green 11 + 6 = 17 and blue 1 + 14 = 15, giving 0xDB110F.
uint32_t Pattern(int32_t x, int32_t y) {
    return static_cast<uint32_t>((x * 37 + y * 91) & 0xFF) << 16 | ((x * 11 + y * 3) & 0xFF) << 8 |
           ((x + y * 7) & 0xFF);
}
// Repeats every five pixels, which does not line up with the eight pixels of a byte, so shifted or
// reversed bits show. Row 0 begins set, clear, set, clear, clear.
bool Checker(int32_t x, int32_t y) { return (x * 3 + y) % 5 < 2; }

std::vector<uint8_t> Save(const TBitmap& bitmap) {
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    const auto* bytes = static_cast<const uint8_t*>(stream.Memory());
    return {bytes, bytes + stream.Size()};
}

// Writing leaves the position at the end, and loading starts from the position, so it has to go
// back to 0 first.
void Load(TBitmap& bitmap, const std::vector<uint8_t>& file) {
    TMemoryStream stream;
    stream.WriteBuffer(file.data(), file.size());
    stream.SetPosition(0);
    bitmap.LoadFromStream(stream);
}

// Rounds a row up to a multiple of four bytes. Three 24-bit pixels are 72 bits: (72 + 31) / 32 =
// 3, times 4 is 12 bytes. Nine 1-bit pixels take 4 bytes.
size_t RowBytes(int32_t width, int bits) { return (static_cast<size_t>(width) * bits + 31) / 32 * 4; }

// The header of an uncompressed file, written from the layout rules.
std::vector<uint8_t> Header(int32_t width, int32_t height, uint16_t bits, uint32_t offset, size_t size) {
    // The vector starts zeroed, so compression, colour counts and pixels are 0 unless a test sets
    // them. Offset and size are taken as given and not checked against each other, and a negative
    // height survives the cast below.
    std::vector<uint8_t> f(size);
    f[0] = 'B';
    f[1] = 'M';
    PutU32(f, 2, static_cast<uint32_t>(size));
    PutU32(f, 10, offset);
    PutU32(f, 14, 40);
    PutU32(f, 18, static_cast<uint32_t>(width));
    PutU32(f, 22, static_cast<uint32_t>(height));
    PutU16(f, 26, 1);
    PutU16(f, 28, bits);
    return f;
}

void ExpectHeader(const std::vector<uint8_t>& f, int32_t width, int32_t height, uint16_t bits) {
    // The file header has 14 bytes and the info header 40, which makes 54; a 1-bit file adds two
    // palette entries of four bytes each.
    const uint32_t offset = bits == 1 ? 62 : 54;
    const size_t image = RowBytes(width, bits) * static_cast<size_t>(height);
    // Comes first because the reads below need the file to be long enough. A failed ASSERT leaves
    // only this helper, and the calling test goes on.
    ASSERT_EQ(f.size(), offset + image);
    EXPECT_EQ(f[0], 'B');
    EXPECT_EQ(f[1], 'M');
    EXPECT_EQ(U32At(f, 2), f.size()) << "file size";
    EXPECT_EQ(U32At(f, 6), 0u) << "reserved";
    EXPECT_EQ(U32At(f, 10), offset) << "pixel offset";
    EXPECT_EQ(U32At(f, 14), 40u) << "info header size";
    EXPECT_EQ(static_cast<int32_t>(U32At(f, 18)), width);
    EXPECT_EQ(static_cast<int32_t>(U32At(f, 22)), height) << "bottom-up";
    EXPECT_EQ(U16At(f, 26), 1) << "planes";
    EXPECT_EQ(U16At(f, 28), bits);
    EXPECT_EQ(U32At(f, 30), 0u) << "compression";
    EXPECT_EQ(U32At(f, 34), image) << "image size";
    EXPECT_EQ(U32At(f, 46), bits == 1 ? 2u : 0u) << "colours used";
    EXPECT_EQ(U32At(f, 50), 0u) << "colours important";
}

struct Size {
    int32_t width;
    int32_t height;
};

TEST(BmpFile, ColourRoundTrip) {
    for (const auto& [format, bits] : {std::pair{pf24bit, 24}, std::pair{pf32bit, 32}}) {
        // At 24 bits these widths need 1, 3, 0, 1 and 2 bytes of padding, so each possible amount
        // occurs. At 32 bits there is never any.
        for (const Size s : {Size{1, 1}, Size{3, 2}, Size{4, 3}, Size{5, 1}, Size{6, 4}}) {
            SCOPED_TRACE(std::to_string(bits) + " bits, " + std::to_string(s.width) + "x" + std::to_string(s.height));
            TBitmap bitmap;
            bitmap.SetSize(s.width, s.height);
            bitmap.SetPixelFormat(format);
            for (int32_t y = 0; y < s.height; ++y)
                for (int32_t x = 0; x < s.width; ++x) bitmap.ScanLine(y)[x] = Pattern(x, y);

            const std::vector<uint8_t> f = Save(bitmap);
            ExpectHeader(f, s.width, s.height, static_cast<uint16_t>(bits));
            const size_t rowBytes = RowBytes(s.width, bits);
            const size_t pixelBytes = static_cast<size_t>(bits / 8);
            for (int32_t y = 0; y < s.height; ++y) {
                // Rows are stored from the bottom up: with a height of 2, y = 0 is the second row
                // in the file and y = 1 starts at byte 54.
                const size_t row = 54 + static_cast<size_t>(s.height - 1 - y) * rowBytes;
                for (int32_t x = 0; x < s.width; ++x) {
                    const uint32_t p = Pattern(x, y);
                    const size_t at = row + pixelBytes * x;
                    EXPECT_EQ(f[at], p & 0xFF) << "blue first";
                    EXPECT_EQ(f[at + 1], p >> 8 & 0xFF);
                    EXPECT_EQ(f[at + 2], p >> 16) << "then red";
                    if (bits == 32) {
                        EXPECT_EQ(f[at + 3], 0);
                    }
                }
                // Starts after the last pixel and checks that the padding is zero; when the pixels
                // fill the row the loop does not run.
                for (size_t pad = pixelBytes * s.width; pad < rowBytes; ++pad) EXPECT_EQ(f[row + pad], 0);
            }

            TBitmap loaded;
            Load(loaded, f);
            ASSERT_EQ(loaded.Width(), s.width);
            ASSERT_EQ(loaded.Height(), s.height);
            EXPECT_EQ(loaded.PixelFormat(), format);
            for (int32_t y = 0; y < s.height; ++y)
                for (int32_t x = 0; x < s.width; ++x) EXPECT_EQ(loaded.ScanLine(y)[x], Pattern(x, y));
        }
    }
}

TEST(BmpFile, OneBitRoundTrip) {
    // A width of 32 exactly fills a four-byte row and 33 needs eight bytes; 9 spills one pixel
    // into a second byte.
    for (const Size s : {Size{1, 1}, Size{9, 2}, Size{32, 1}, Size{33, 3}}) {
        SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
        TBitmap bitmap;
        bitmap.SetSize(s.width, s.height);
        bitmap.SetPixelFormat(pf1bit);
        for (int32_t y = 0; y < s.height; ++y)
            for (int32_t x = 0; x < s.width; ++x) bitmap.ScanLine(y)[x] = Checker(x, y) ? 0xFFFFFF : 0;

        const std::vector<uint8_t> f = Save(bitmap);
        ExpectHeader(f, s.width, s.height, 1);
        EXPECT_EQ(std::vector<uint8_t>(f.begin() + 54, f.begin() + 62),
                  (std::vector<uint8_t>{0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0}))
            << "palette: 0 black, 1 white";
        const size_t rowBytes = RowBytes(s.width, 1);
        for (int32_t y = 0; y < s.height; ++y) {
            // Pixels begin at 62, behind the palette. The leftmost pixel is the highest bit of its
            // byte, so x = 9 is bit 6 of the row's second byte.
            const size_t row = 62 + static_cast<size_t>(s.height - 1 - y) * rowBytes;
            for (int32_t x = 0; x < s.width; ++x)
                EXPECT_EQ(f[row + x / 8] >> (7 - x % 8) & 1, Checker(x, y) ? 1 : 0) << "x " << x << " y " << y;
            // Checks the unused bits up to the end of the padded row, including those in the last
            // byte that holds pixels.
            for (int32_t x = s.width; x < static_cast<int32_t>(rowBytes * 8); ++x)
                EXPECT_EQ(f[row + x / 8] >> (7 - x % 8) & 1, 0) << "padding bit " << x;
        }

        TBitmap loaded;
        Load(loaded, f);
        EXPECT_EQ(loaded.PixelFormat(), pf1bit);
        ASSERT_EQ(loaded.Width(), s.width);
        ASSERT_EQ(loaded.Height(), s.height);
        for (int32_t y = 0; y < s.height; ++y)
            for (int32_t x = 0; x < s.width; ++x)
                EXPECT_EQ(loaded.ScanLine(y)[x], Checker(x, y) ? 0xFFFFFFu : 0u);
    }
}

TEST(BmpFile, SceneAssetSizes) {
    // The sizes follow from RowBytes. For 280 x 150 at 1 bit a row is 36 bytes, so 36 * 150 + 62 =
    // 5462; for 640 x 480 at 24 bits it is 1920 * 480 + 54 = 921654.
    const struct {
        Size size;
        TPixelFormat format;
        size_t fileBytes;
    } cases[] = {
        {{640, 480}, pf24bit, 921654},
        {{280, 150}, pf1bit, 5462},
        {{280, 150}, pf24bit, 126054},
        {{60, 32}, pf24bit, 5814},
    };
    for (const auto& c : cases) {
        TBitmap bitmap;
        bitmap.SetSize(c.size.width, c.size.height);
        bitmap.SetPixelFormat(c.format);
        EXPECT_EQ(Save(bitmap).size(), c.fileBytes);
    }
}

TEST(BmpFile, OneBitSavesEachPixelAsTheNearerPaletteColour) {
    TBitmap bitmap;
    bitmap.SetSize(4, 1);
    bitmap.SetPixelFormat(pf1bit);
    // The two greys lie just either side of the middle, so the first becomes white and the second
    // black. Pure red is nearer to black, with one channel of three set, and yellow nearer to
    // white, with two. That gives the bits 1, 0, 0, 1.
    const uint32_t pixels[] = {0x808080, 0x7F7F7F, 0xFF0000, 0xFFFF00};
    std::memcpy(bitmap.ScanLine(0), pixels, sizeof pixels);
    EXPECT_EQ(Save(bitmap)[62], 0b1001'0000);
}

TEST(BmpFile, OneBitKeepsThePaletteItWasLoadedWith) {
    std::vector<uint8_t> f = Header(2, 1, 1, 62, 66);
    // Entries are stored blue, green, red and a spare byte, so 10 20 30 is the pixel 0x302010. The
    // bits 0 and 1 set below pick the first entry and then the second.
    const uint8_t palette[] = {0x10, 0x20, 0x30, 0, 0xA0, 0xB0, 0xC0, 0};
    std::memcpy(&f[54], palette, sizeof palette);
    f[62] = 0b0100'0000;
    TBitmap bitmap;
    Load(bitmap, f);
    EXPECT_EQ(bitmap.ScanLine(0)[0], 0x302010u);
    EXPECT_EQ(bitmap.ScanLine(0)[1], 0xC0B0A0u);
    const std::vector<uint8_t> saved = Save(bitmap);
    // Compares from the palette on. The headers differ, because Header leaves the count of used
    // colours at 0 while saving writes 2.
    EXPECT_EQ(std::vector<uint8_t>(saved.begin() + 54, saved.end()), std::vector<uint8_t>(f.begin() + 54, f.end()));
}

TEST(BmpFile, ReadsOtherLayouts) {
    // Top-down, 24-bit, 2 x 2: rows in file order.
    std::vector<uint8_t> topDown = Header(2, -2, 24, 54, 54 + 16);
    // Six pixel bytes and two bytes of padding per row. The negative height marks the first row in
    // the file as the top one, so the picture starts with 0x030201.
    const uint8_t rows[] = {1, 2, 3, 4, 5, 6, 0, 0, 7, 8, 9, 10, 11, 12, 0, 0};
    std::memcpy(&topDown[54], rows, sizeof rows);
    // 32-bit with a stray value in the fourth byte, which must not reach the pixel.
    std::vector<uint8_t> wide = Header(2, 1, 32, 54, 62);
    const uint8_t quads[] = {1, 2, 3, 0xEE, 4, 5, 6, 0xFF};
    std::memcpy(&wide[54], quads, sizeof quads);
    // A larger (108-byte) info header and a pixel offset beyond the palette.
    std::vector<uint8_t> v4 = Header(3, 1, 1, 140, 144);
    // The palette follows the info header, at 14 + 108 = 122, and ends at 130. The pixels start at
    // 140, so they have to be found through the offset field and not by counting on from the
    // palette.
    PutU32(v4, 14, 108);
    const uint8_t palette[] = {0, 0, 0xFF, 0, 0xFF, 0, 0, 0};
    std::memcpy(&v4[122], palette, sizeof palette);
    // The bits 1, 0, 1 pick entry 1 (0x0000FF), entry 0 (0xFF0000) and entry 1 again.
    v4[140] = 0b1010'0000;

    const struct {
        const char* name;
        std::vector<uint8_t> file;
        Size size;
        std::vector<uint32_t> pixels;
    } cases[] = {
        {"top-down", topDown, {2, 2}, {0x030201, 0x060504, 0x090807, 0x0C0B0A}},
        {"32-bit", wide, {2, 1}, {0x030201, 0x060504}},
        {"108-byte header", v4, {3, 1}, {0x0000FF, 0xFF0000, 0x0000FF}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap;
        Load(bitmap, c.file);
        ASSERT_EQ(bitmap.Width(), c.size.width);
        ASSERT_EQ(bitmap.Height(), c.size.height);
        // Turns the running index into row and column; with a width of 2, index 3 is pixel 1 of
        // row 1.
        for (int32_t i = 0; i < c.size.width * c.size.height; ++i)
            EXPECT_EQ(bitmap.ScanLine(i / c.size.width)[i % c.size.width], c.pixels[i]) << "pixel " << i;
    }
}

TEST(BmpFile, EmptyBitmapRoundTrip) {
    TBitmap bitmap;
    const std::vector<uint8_t> f = Save(bitmap);
    ExpectHeader(f, 0, 0, 24);
    TBitmap loaded;
    // Loading an empty file must replace an existing picture, so the target starts with pixels in
    // it.
    loaded.SetSize(3, 3);
    Load(loaded, f);
    EXPECT_TRUE(loaded.Empty());
    EXPECT_EQ(loaded.Width(), 0);
}

TEST(BmpFile, DamagedFilesRaiseAndChangeNothing) {
    // A valid 3 x 2 24-bit file: rows of 12 bytes, 78 bytes in all.
    const std::vector<uint8_t> valid = Header(3, 2, 24, 54, 78);
    // Gives each case its own altered copy of the valid file, so a case differs from a loadable
    // file in just the fields it names.
    const auto with = [&](auto change) {
        std::vector<uint8_t> f = valid;
        change(f);
        return f;
    };
    const std::string notValid = "Bitmap image is not valid";
    const std::string unsupported = "Unsupported bitmap format";
    // Several cases sit right at a limit. Offset 55 leaves 23 of the 24 pixel bytes, and
    // 0xFFFFFFF0 + 24 wraps to 8 in 32 bits. Height 0x80000000 is the lowest signed value, whose
    // negation does not fit. At 32 bits per pixel, 32768 rows of 131072 bytes come to exactly 2 to
    // the 32nd, which would wrap to 0. With an info header of 64 bytes the palette would begin at
    // 78, the end of the file.
    const struct {
        const char* name;
        std::vector<uint8_t> file;
        std::string message;
    } cases[] = {
        {"empty", {}, notValid},
        {"only the file header", std::vector<uint8_t>(valid.begin(), valid.begin() + 14), notValid},
        {"info header cut short", std::vector<uint8_t>(valid.begin(), valid.begin() + 53), notValid},
        {"last pixel byte missing", std::vector<uint8_t>(valid.begin(), valid.end() - 1), notValid},
        {"signature", with([](auto& f) { f[1] = 'A'; }), notValid},
        {"pixel offset past the end", with([](auto& f) { PutU32(f, 10, 79); }), notValid},
        {"pixel offset leaves too few bytes", with([](auto& f) { PutU32(f, 10, 55); }), notValid},
        {"pixel offset near 4 GiB", with([](auto& f) { PutU32(f, 10, 0xFFFFFFF0); }), notValid},
        {"negative width", with([](auto& f) { PutU32(f, 18, static_cast<uint32_t>(-3)); }), notValid},
        {"width too large", with([](auto& f) { PutU32(f, 18, 32769); }), notValid},
        {"height too large", with([](auto& f) { PutU32(f, 22, 32769); }), notValid},
        {"top-down height too large", with([](auto& f) { PutU32(f, 22, static_cast<uint32_t>(-32769)); }), notValid},
        {"smallest height", with([](auto& f) { PutU32(f, 22, 0x80000000); }), notValid},
        {"largest sides, few bytes", with([](auto& f) { PutU32(f, 18, 32768), PutU32(f, 22, 32768); }), notValid},
        {"width times row bytes beyond 32 bits",
         with([](auto& f) { PutU32(f, 18, 32768), PutU32(f, 22, 32768), PutU16(f, 28, 32); }), notValid},
        {"no planes", with([](auto& f) { PutU16(f, 26, 0); }), notValid},
        {"info header larger than the file", with([](auto& f) { PutU32(f, 14, 200); }), notValid},
        {"palette past the end", with([](auto& f) { PutU16(f, 28, 1), PutU32(f, 14, 64); }), notValid},
        {"8 bits per pixel", with([](auto& f) { PutU16(f, 28, 8); }), unsupported},
        {"16 bits per pixel", with([](auto& f) { PutU16(f, 28, 16); }), unsupported},
        {"run-length compressed", with([](auto& f) { PutU32(f, 30, 1); }), unsupported},
        {"bit fields", with([](auto& f) { PutU16(f, 28, 32), PutU32(f, 30, 3); }), unsupported},
        {"12-byte core header", with([](auto& f) { PutU32(f, 14, 12); }), unsupported},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TBitmap bitmap;
        bitmap.SetSize(1, 1);
        bitmap.ScanLine(0)[0] = 0x123456;
        int changes = 0;
        // Attached after the bitmap is set up, so that only a report from the failed load could
        // raise the count.
        bitmap.OnChange = [&](TObject*) { ++changes; };
        try {
            Load(bitmap, c.file);
            ADD_FAILURE() << "no error raised";
        } catch (const EInvalidGraphic& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
        EXPECT_EQ(changes, 0);
        // Stops here if the size has changed, since the pixel check below needs row 0 to exist.
        ASSERT_EQ(bitmap.Width(), 1);
        EXPECT_EQ(bitmap.ScanLine(0)[0], 0x123456u);
    }
}

TEST(BmpFile, FieldsThatPlayNoPartAreIgnored) {
    // One pixel takes three bytes and one of padding, 54 + 4 = 58. The values written below
    // contradict that size or have no bearing on a 24-bit picture, and loading must still succeed.
    std::vector<uint8_t> f = Header(1, 1, 24, 54, 58);
    PutU32(f, 2, 999);      // file size
    PutU32(f, 6, 0xABCD);   // reserved
    PutU32(f, 34, 12345);   // image size
    PutU32(f, 38, 2835);    // resolution
    PutU32(f, 42, 2835);
    PutU32(f, 46, 256);     // colours used
    f[54] = 0x33, f[55] = 0x22, f[56] = 0x11;
    TBitmap bitmap;
    Load(bitmap, f);
    EXPECT_EQ(bitmap.ScanLine(0)[0], 0x112233u);
}

}  // namespace
