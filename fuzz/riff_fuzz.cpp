// Any bytes walk without a read outside them: every chunk and the frames to play
// lie inside the image, in file order, and the frames are whole.

#include <cstdlib>
#include <span>

#include "base/riff_chunks.h"
#include "base/wave_image.h"

namespace {

bool Inside(std::span<const uint8_t> part, std::span<const uint8_t> whole) {
    return part.data() >= whole.data() && part.data() + part.size() <= whole.data() + whole.size();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> image(data, size);
    if (const auto chunks = riff::FormChunks(image, "WAVE")) {
        const uint8_t* previousEnd = data + 12;
        for (const riff::Chunk& chunk : *chunks) {
            if (!Inside(chunk.Body, image) || chunk.Body.data() < previousEnd + 8) std::abort();
            previousEnd = chunk.Body.data() + chunk.Body.size();
        }
    }
    if (const auto wave = wave::ReadPlayableWave(image)) {
        if (!Inside(wave->Frames, image) || wave->FrameCount() == 0) std::abort();
        if (wave->Frames.size() % wave->FrameSize != 0 || wave->FrameSize % wave->Channels != 0) std::abort();
    }
    return 0;
}
