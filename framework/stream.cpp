/*
 * Builds exact transfers, size queries and copying on the virtual Read, Write and Seek that a
 * concrete stream supplies.
 */
#include "framework/stream.h"

#include <algorithm>
#include <vector>

int64_t TStream::Size() {
    const int64_t position = Seek(0, soCurrent);
    const int64_t size = Seek(0, soEnd);
    // Measuring moved the position to the end, so it is put back for the caller.
    Seek(position, soBeginning);
    return size;
}

void TStream::ReadBuffer(void* buffer, size_t count) {
    // A short read raises after the bytes that were available have been consumed; the position is
    // not restored.
    if (count != 0 && Read(buffer, count) != count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* buffer, size_t count) {
    if (count != 0 && Write(buffer, count) != count) throw EWriteError("Stream write error");
}

int64_t TStream::CopyFrom(TStream& source, int64_t count) {
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    constexpr int64_t kChunk = 64 * 1024;
    std::vector<uint8_t> buffer(static_cast<size_t>(std::min(count, kChunk)));
    // Copying 150000 bytes takes chunks of 65536, 65536 and 18928.
    for (int64_t left = count; left > 0;) {
        const size_t n = static_cast<size_t>(std::min(left, kChunk));
        source.ReadBuffer(buffer.data(), n);
        WriteBuffer(buffer.data(), n);
        left -= static_cast<int64_t>(n);
    }
    return count;
}

void TStream::SeekError() { throw EStreamError("Stream seek error"); }
