// Pictures' pixels in the allocator's memory; discarded pixels keep their values.

#include <cstdlib>

#include "platform/Platform.h"

namespace platform {

uint32_t* AllocatePixels(size_t count, bool) { return static_cast<uint32_t*>(std::malloc(count * sizeof(uint32_t))); }

void FreePixels(uint32_t* pixels, size_t) { std::free(pixels); }

void DiscardPixels(uint32_t*, size_t) {}

}  // namespace platform
