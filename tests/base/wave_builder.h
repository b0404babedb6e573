/*
 * Builds RIFF images from the inside out: PutLE writes numbers, Chunk wraps a body in its header,
 * and Riff, Format and Wave are put together from these. Sizes are taken from the bodies, so an
 * image comes out consistent, and tests damage it afterwards.
 */
#pragma once

// RIFF WAVE file images put together byte by byte for tests.

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace wave_builder {

using Bytes = std::vector<uint8_t>;

inline void PutLE(Bytes& out, uint64_t value, int bytes) {
    // Low byte first; bits beyond the given count of bytes are dropped.
    for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// A chunk with its header; an odd body gets its pad byte.
inline Bytes Chunk(std::string_view id, const Bytes& body) {
    Bytes out(id.begin(), id.end());
    // The size leaves out the pad byte: a body of 3 bytes says 3 but takes up 12 with header and
    // padding.
    PutLE(out, body.size(), 4);
    out.insert(out.end(), body.begin(), body.end());
    if (body.size() % 2) out.push_back(0);
    return out;
}

inline Bytes Riff(std::string_view formType, std::initializer_list<Bytes> chunks) {
    Bytes body(formType.begin(), formType.end());
    for (const Bytes& chunk : chunks) body.insert(body.end(), chunk.begin(), chunk.end());
    // The form is itself a chunk whose body starts with the form type.
    return Chunk("RIFF", body);
}

inline Bytes Format(uint16_t tag, uint16_t channels, uint32_t framesPerSecond, uint16_t bits) {
    // For 2 channels of 16 bits this is 4 bytes.
    const uint16_t frameSize = static_cast<uint16_t>(channels * (bits / 8));
    Bytes out;
    PutLE(out, tag, 2);
    PutLE(out, channels, 2);
    PutLE(out, framesPerSecond, 4);
    PutLE(out, uint64_t{framesPerSecond} * frameSize, 4);
    PutLE(out, frameSize, 2);
    PutLE(out, bits, 2);
    return Chunk("fmt ", out);
}

inline Bytes Wave(const Bytes& format, const Bytes& samples) { return Riff("WAVE", {format, Chunk("data", samples)}); }

}  // namespace wave_builder
