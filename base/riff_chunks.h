#pragma once

// The chunks of a RIFF file image, found without trusting its size fields.

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace riff {

struct Chunk {
    std::string_view Id;  // four characters, inside the image
    std::span<const uint8_t> Body;
};

// The top-level chunks of a RIFF form of the given four-character type, in file
// order. Nothing when the image is not such a form or any size field claims more
// than the image or its enclosing form holds. Bytes after the form are ignored.
std::optional<std::vector<Chunk>> FormChunks(std::span<const uint8_t> image, std::string_view formType);

// The first chunk with the given id, if any.
std::optional<Chunk> FindChunk(std::span<const Chunk> chunks, std::string_view id);

}  // namespace riff
