#pragma once

// Pictures for the sprite tests: pixels from a formula, so that expected values
// can be worked out anywhere, and the forms in which definitions store them.

#include <algorithm>
#include <cstdint>
#include <string>

#include "framework/bitmap.h"
#include "framework/class_info.h"
#include "framework/memory_stream.h"

// A well-mixed 24-bit value for each point.
inline uint32_t PatternPixel(int32_t x, int32_t y, uint32_t seed) {
    uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(y) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    return h & 0xFFFFFF;
}

// Each pixel is PatternPixel cut to the bits of keep, with the bits of set added.
inline void FillPattern(TBitmap& bitmap, int32_t width, int32_t height, uint32_t seed, uint32_t keep = 0xFFFFFF,
                        uint32_t set = 0) {
    bitmap.SetSize(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = (PatternPixel(x, y, seed) & keep) | set;
}

// Black and white only, as a 1-bit mask holds.
inline void FillMask(TBitmap& bitmap, int32_t width, int32_t height, uint32_t seed) {
    bitmap.SetSize(width, height);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < width; ++x) bitmap.ScanLine(y)[x] = PatternPixel(x, y, seed) & 1 ? 0xFFFFFF : 0;
}

inline TBytes BmpFile(const TBitmap& bitmap) {
    TMemoryStream stream;
    bitmap.SaveToStream(stream);
    const auto* bytes = static_cast<const uint8_t*>(stream.Memory());
    return {bytes, bytes + stream.Size()};
}

// The stored form: the file's length in four bytes, low byte first, then the file.
inline TBytes StoredData(const TBitmap& bitmap) {
    const TBytes file = BmpFile(bitmap);
    const auto length = static_cast<uint32_t>(file.size());
    TBytes data(4 + file.size());
    for (size_t i = 0; i < 4; ++i) data[i] = static_cast<uint8_t>(length >> (8 * i));
    std::copy(file.begin(), file.end(), data.begin() + 4);
    return data;
}

inline std::string Hex(const TBytes& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (const uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 15];
    }
    return text;
}
