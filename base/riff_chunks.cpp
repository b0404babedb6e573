#include "base/riff_chunks.h"

#include <algorithm>

#include "base/little_endian.h"

namespace riff {
namespace {

constexpr size_t kHeaderSize = 8;  // id and little-endian 32-bit body size

std::string_view IdAt(std::span<const uint8_t> bytes, size_t offset) {
    return {reinterpret_cast<const char*>(bytes.data() + offset), 4};
}

uint32_t SizeAt(std::span<const uint8_t> bytes, size_t offset) { return ReadLittleEndian32(bytes.data() + offset); }

}  // namespace

std::optional<std::vector<Chunk>> FormChunks(std::span<const uint8_t> image, std::string_view formType) {
    if (image.size() < kHeaderSize + 4 || IdAt(image, 0) != "RIFF") return std::nullopt;
    const uint32_t formSize = SizeAt(image, 4);
    if (formSize < 4 || formSize > image.size() - kHeaderSize || IdAt(image, kHeaderSize) != formType)
        return std::nullopt;

    const std::span<const uint8_t> form = image.subspan(0, kHeaderSize + formSize);
    std::vector<Chunk> chunks;
    size_t offset = kHeaderSize + 4;
    while (form.size() - offset >= kHeaderSize) {
        const uint32_t size = SizeAt(form, offset + 4);
        if (size > form.size() - offset - kHeaderSize) return std::nullopt;
        chunks.push_back({IdAt(form, offset), form.subspan(offset + kHeaderSize, size)});
        // Odd bodies are padded to an even length; some writers leave out the
        // last pad byte.
        offset = std::min(form.size(), offset + kHeaderSize + size + (size & 1));
    }
    // A part of a chunk header is left over: the form's size does not add up.
    if (offset != form.size()) return std::nullopt;
    return chunks;
}

std::optional<Chunk> FindChunk(std::span<const Chunk> chunks, std::string_view id) {
    const auto found = std::find_if(chunks.begin(), chunks.end(), [id](const Chunk& chunk) { return chunk.Id == id; });
    if (found == chunks.end()) return std::nullopt;
    return *found;
}

}  // namespace riff
