#include "base/wave_resume.h"

#include <initializer_list>
#include <string_view>

#include "base/riff_chunks.h"
#include "base/wave_image.h"

namespace wave {
namespace {

// A chunk's header and body, padded to an even length.
size_t ChunkSize(size_t body) { return 8 + body + body % 2; }

void PutId(std::vector<uint8_t>& out, std::string_view id, size_t size) {
    out.insert(out.end(), id.begin(), id.end());
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(size >> (8 * i)));
}

// A chunk whose body is the parts one after another.
void PutChunk(std::vector<uint8_t>& out, std::string_view id, std::initializer_list<std::span<const uint8_t>> parts) {
    size_t size = 0;
    for (const auto part : parts) size += part.size();
    PutId(out, id, size);
    for (const auto part : parts) out.insert(out.end(), part.begin(), part.end());
    if (size % 2) out.push_back(0);
}

}  // namespace

std::optional<std::vector<uint8_t>> ResumedImage(std::span<const uint8_t> image, uint64_t elapsedMs, bool loops) {
    const auto wave = ReadPlayableWave(image);
    if (!wave) return std::nullopt;
    // Exact for some 760 years of elapsed time at the highest rate.
    const uint64_t reached = elapsedMs * wave->FramesPerSecond / 1000;
    if (!loops && reached >= wave->FrameCount()) return std::vector<uint8_t>{};
    const size_t first = static_cast<size_t>(reached % wave->FrameCount()) * wave->FrameSize;
    const std::span<const uint8_t> after = wave->Frames.subspan(first);
    const std::span<const uint8_t> before = loops ? wave->Frames.first(first) : std::span<const uint8_t>{};

    // ReadPlayableWave found the format in this form.
    const std::span<const uint8_t> format = riff::FindChunk(*riff::FormChunks(image, "WAVE"), "fmt ")->Body;
    std::vector<uint8_t> resumed;
    const size_t formSize = 4 + ChunkSize(format.size()) + ChunkSize(after.size() + before.size());
    resumed.reserve(8 + formSize);
    PutId(resumed, "RIFF", formSize);
    resumed.insert(resumed.end(), {'W', 'A', 'V', 'E'});
    PutChunk(resumed, "fmt ", {format});
    PutChunk(resumed, "data", {after, before});
    return resumed;
}

}  // namespace wave
