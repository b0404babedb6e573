/*
 * Implements a growable in-memory stream over one malloc-family block, with FSize as its length
 * and FPosition as the shared read and write cursor. Write grows the block through SetSize; the
 * load methods size it first and then fill it in one read. Seek may leave the cursor past the end,
 * which Read and Write both allow for.
 */
#include "framework/memory_stream.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "framework/file_stream.h"

TMemoryStream::~TMemoryStream() { std::free(FMemory); }

size_t TMemoryStream::Read(void* buffer, size_t count) {
    if (count == 0 || FPosition >= FSize) return 0;
    // With 10 bytes held, position 7 and count 8, n is 3.
    const size_t n = static_cast<size_t>(std::min<uint64_t>(count, static_cast<uint64_t>(FSize - FPosition)));
    std::memcpy(buffer, FMemory + FPosition, n);
    FPosition += static_cast<int64_t>(n);
    return n;
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
    if (count == 0) return 0;
    // Compares with the room left instead of adding first, so the sum below cannot overflow.
    if (count > static_cast<uint64_t>(std::numeric_limits<int64_t>::max() - FPosition))
        throw EOutOfMemory("Out of memory while expanding memory stream");
    const int64_t end = FPosition + static_cast<int64_t>(count);
    // With size 4 and position 6, writing 2 bytes calls SetSize(8), which zeroes bytes 4 to 7 and
    // leaves the position at 6.
    if (end > FSize) SetSize(end);
    std::memcpy(FMemory + FPosition, buffer, count);
    FPosition = end;
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
    const int64_t base = origin == soBeginning ? 0 : origin == soCurrent ? FPosition : FSize;
    if (offset < -base) SeekError();
    FPosition = base + offset;
    return FPosition;
}

void TMemoryStream::SetSize(int64_t size) {
    if (size < 0) throw EStreamError("Stream size error");
    if (size == FSize) return;
    if (static_cast<uint64_t>(size) > std::numeric_limits<size_t>::max() / 2)
        throw EOutOfMemory("Out of memory while expanding memory stream");
    // Handled apart because realloc with size 0 has no portable result.
    if (size == 0) {
        Clear();
        return;
    }
    auto* grown = static_cast<uint8_t*>(std::realloc(FMemory, static_cast<size_t>(size)));
    // A failed realloc leaves the old block allocated, so FMemory and FSize still describe it when
    // this throws.
    if (grown == nullptr) throw EOutOfMemory("Out of memory while expanding memory stream");
    if (size > FSize) std::memset(grown + FSize, 0, static_cast<size_t>(size - FSize));
    FMemory = grown;
    FSize = size;
    FPosition = std::min(FPosition, FSize);
}

void TMemoryStream::Clear() {
    std::free(FMemory);
    FMemory = nullptr;
    FSize = 0;
    FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream& stream) {
    stream.SetPosition(0);
    const int64_t size = stream.Size();
    SetSize(size);
    stream.ReadBuffer(FMemory, static_cast<size_t>(size));
    // SetSize keeps an earlier position that still fits, so it is reset here.
    FPosition = 0;
}

void TMemoryStream::SaveToStream(TStream& stream) const { stream.WriteBuffer(FMemory, static_cast<size_t>(FSize)); }

void TMemoryStream::LoadFromFile(const std::string& fileName) {
    TFileStream file(fileName, fmOpenRead);
    LoadFromStream(file);
}

void TMemoryStream::SaveToFile(const std::string& fileName) const {
    TFileStream file(fileName, fmCreate);
    SaveToStream(file);
}
