/*
 * Loads a file from the source tree into a string and reads numbers from it at byte offsets, all
 * through U8, which throws when an offset lies past the end.
 */
#pragma once

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

// The committed asset files, read whole, and their little-endian fields.

inline std::string ReadAsset(const std::string& path_in_tree) {
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream file(std::string(WINTREL_SOURCE_DIR) + "/" + path_in_tree, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

inline uint8_t U8(const std::string& bytes, size_t at) { return static_cast<uint8_t>(bytes.at(at)); }
inline uint16_t U16(const std::string& bytes, size_t at) {
    return static_cast<uint16_t>(U8(bytes, at) | U8(bytes, at + 1) << 8);
}
inline uint32_t U32(const std::string& bytes, size_t at) {
    // The high half is widened before the shift, so its top bit cannot run into an int's sign.
    return U16(bytes, at) | static_cast<uint32_t>(U16(bytes, at + 2)) << 16;
}
inline int16_t S16(const std::string& bytes, size_t at) { return static_cast<int16_t>(U16(bytes, at)); }
inline int32_t S32(const std::string& bytes, size_t at) { return static_cast<int32_t>(U32(bytes, at)); }
