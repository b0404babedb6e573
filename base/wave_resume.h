#pragma once

// A sound that was stopped part-way, going on from where it had got to.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace wave {

// What a playable wave (ReadPlayableWave) that started elapsedMs ago, and
// was then stopped, has still to play: a RIFF WAVE image with the "fmt "
// chunk as it was and a "data" chunk that starts at the frame reached.
// For a looping sound the frame reached wraps at its length, and the frames
// before it follow, so that looping the new image is the same loop going on.
// For a sound played once, the frames from there to its end; no bytes when
// it has ended. Nothing when the image is not a playable wave.
std::optional<std::vector<uint8_t>> ResumedImage(std::span<const uint8_t> image, uint64_t elapsedMs, bool loops);

}  // namespace wave
