// Any bytes walk without a read outside them: every chunk and the frames to play
// lie inside the image, in file order, and the frames are whole. A playable
// wave resumed part-way is a playable wave of the same format: all its frames
// when it loops, no more when it is played once.

#include <cstdlib>
#include <optional>
#include <span>

#include "base/riff_chunks.h"
#include "base/wave_image.h"
#include "base/wave_resume.h"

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
        const uint64_t elapsedMs = size * 7919u;
        const auto sameFormat = [&](const std::optional<wave::PlayableWave>& resumed) {
            return resumed && resumed->Type == wave->Type && resumed->Channels == wave->Channels &&
                   resumed->FramesPerSecond == wave->FramesPerSecond && resumed->FrameSize == wave->FrameSize;
        };
        const auto looped = wave::ResumedImage(image, elapsedMs, true);
        if (!looped) std::abort();
        const auto loop = wave::ReadPlayableWave(*looped);
        if (!sameFormat(loop) || loop->FrameCount() != wave->FrameCount()) std::abort();
        const auto rest = wave::ResumedImage(image, elapsedMs, false);
        if (!rest) std::abort();
        if (!rest->empty()) {
            const auto once = wave::ReadPlayableWave(*rest);
            if (!sameFormat(once) || once->FrameCount() > wave->FrameCount()) std::abort();
        }
    }
    return 0;
}
