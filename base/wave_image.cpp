/*
 * Checks a RIFF WAVE image and describes its samples without copying them. The chunk list comes
 * from riff::FormChunks; the "fmt " fields are then read at fixed offsets and must agree with one
 * another before "data" is cut to whole frames. The result points into the image, which must
 * outlive it.
 */
#include "base/wave_image.h"

#include "base/little_endian.h"
#include "base/riff_chunks.h"

namespace wave {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr size_t kFormatSize = 16;  // the fields every "fmt " chunk has
constexpr uint32_t kMaxFramesPerSecond = 768000;  // beyond any device

uint16_t U16(std::span<const uint8_t> bytes, size_t offset) { return ReadLittleEndian16(bytes.data() + offset); }
uint32_t U32(std::span<const uint8_t> bytes, size_t offset) { return ReadLittleEndian32(bytes.data() + offset); }

std::optional<SampleType> TypeOf(uint16_t format, uint16_t bits) {
    if (format == kFormatFloat) return bits == 32 ? std::optional(SampleType::Float32) : std::nullopt;
    if (format != kFormatPcm) return std::nullopt;
    switch (bits) {
        case 8: return SampleType::Unsigned8;
        case 16: return SampleType::Signed16;
        case 32: return SampleType::Signed32;
        default: return std::nullopt;
    }
}

}  // namespace

std::optional<PlayableWave> ReadPlayableWave(std::span<const uint8_t> image) {
    const auto chunks = riff::FormChunks(image, "WAVE");
    if (!chunks) return std::nullopt;
    const auto format = riff::FindChunk(*chunks, "fmt ");
    const auto data = riff::FindChunk(*chunks, "data");
    // The size test covers the field reads below, the last of which ends at byte 16.
    if (!format || !data || format->Body.size() < kFormatSize) return std::nullopt;

    const std::span<const uint8_t> fields = format->Body;
    const uint16_t channels = U16(fields, 2);
    const uint32_t framesPerSecond = U32(fields, 4);
    const uint16_t frameSize = U16(fields, 12);
    const uint16_t bits = U16(fields, 14);
    const auto type = TypeOf(U16(fields, 0), bits);
    // Two channels of 16 bits need a frameSize of 4. With at least one channel and 8 bits, this
    // also rules out a zero divisor below.
    if (!type || channels < 1 || channels > 8 || framesPerSecond == 0 || framesPerSecond > kMaxFramesPerSecond ||
        frameSize != channels * (bits / 8))
        return std::nullopt;

    // A trailing partial frame is dropped: 10 bytes at 4 a frame leave 2 frames, 8 bytes.
    const size_t frames = data->Body.size() / frameSize;
    if (frames == 0) return std::nullopt;
    return PlayableWave{*type, channels, framesPerSecond, frameSize, data->Body.first(frames * frameSize)};
}

}  // namespace wave
