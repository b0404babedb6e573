// Pictures' pixels in plain memory. Undefined pixels are painted in one
// colour that no test expects, so that a test sees any that are drawn.

#include <algorithm>
#include <cstdlib>

#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

uint32_t* AllocatePixels(size_t count, bool sparse) {
    auto* pixels = static_cast<uint32_t*>(std::malloc(count * sizeof(uint32_t)));
    if (pixels != nullptr && sparse) DiscardPixels(pixels, count);
    return pixels;
}

void FreePixels(uint32_t* pixels, size_t) { std::free(pixels); }

void DiscardPixels(uint32_t* first, size_t count) { std::fill(first, first + count, headless::kUndefinedPixel); }

}  // namespace platform
