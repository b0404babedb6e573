// Any bytes either raise EInvalidGraphic or decode within the file's bounds, and
// whatever decodes writes back to a file that reads back to the same pixels.

#include <cstdlib>
#include <vector>

#include "framework/bmp_codec.h"
#include "framework/graphic_errors.h"

namespace {

std::vector<uint32_t> Decode(const uint8_t* data, size_t size, TBmpLayout& layout) {
    layout = ReadBmpLayout(data, size);
    std::vector<uint32_t> pixels(static_cast<size_t>(layout.Width) * static_cast<size_t>(layout.Height));
    DecodeBmpPixels(data, layout, {pixels.data(), layout.Width, layout.Height, layout.Width});
    return pixels;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    TBmpLayout layout;
    std::vector<uint32_t> pixels;
    try {
        pixels = Decode(data, size, layout);
    } catch (const EInvalidGraphic&) {
        return 0;
    }
    for (uint32_t pixel : pixels)
        if (pixel > 0xFFFFFF) std::abort();

    const std::vector<uint8_t> file =
        EncodeBmp({pixels.data(), layout.Width, layout.Height, layout.Width}, layout.PixelFormat, layout.Palette);
    TBmpLayout again;
    if (Decode(file.data(), file.size(), again) != pixels) std::abort();
    if (again.Width != layout.Width || again.Height != layout.Height || again.PixelFormat != layout.PixelFormat)
        std::abort();
    return 0;
}
