#pragma once

// What a sound device needs to play a RIFF WAVE file image in place.

#include <cstdint>
#include <optional>
#include <span>

namespace wave {

enum class SampleType { Unsigned8, Signed16, Signed32, Float32 };  // little-endian

struct PlayableWave {
    SampleType Type;
    uint16_t Channels;
    uint32_t FramesPerSecond;
    uint16_t FrameSize;  // bytes of one sample of every channel
    // The whole frames of the "data" chunk, inside the image.
    std::span<const uint8_t> Frames;

    uint8_t SilenceByte() const { return Type == SampleType::Unsigned8 ? 0x80 : 0; }
    size_t FrameCount() const { return Frames.size() / FrameSize; }
};

// Uncompressed PCM (8, 16 or 32 bits) or 32-bit float samples, 1 to 8 channels,
// up to 768000 frames a second, at least one frame. Nothing for anything else,
// or when the sizes lie.
std::optional<PlayableWave> ReadPlayableWave(std::span<const uint8_t> image);

}  // namespace wave
