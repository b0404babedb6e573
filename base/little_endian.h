#pragma once

#include <cstdint>

// Every file format the saver reads (BMP, RIFF WAVE, stored definitions) keeps
// its numbers little-endian, whatever the machine.
constexpr uint16_t ReadLittleEndian16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

constexpr uint32_t ReadLittleEndian32(const uint8_t* p) {
    return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24;
}
