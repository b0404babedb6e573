#pragma once

#include <string>

#include "framework/stream.h"

// Bytes held in one block of exactly Size bytes, so Memory() is a plain buffer
// that other code (the sound call, a decoder) may read in place.
class TMemoryStream : public TStream {
public:
    TMemoryStream() = default;
    ~TMemoryStream() override;
    TMemoryStream(const TMemoryStream&) = delete;
    TMemoryStream& operator=(const TMemoryStream&) = delete;

    const char* ClassName() const override { return "TMemoryStream"; }

    size_t Read(void* buffer, size_t count) override;
    // Writing past the end grows the block; a gap left by seeking past the end is zero.
    size_t Write(const void* buffer, size_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() override { return FSize; }
    int64_t Size() const { return FSize; }
    // EOutOfMemory "Out of memory while expanding memory stream" when the block
    // cannot grow; the position stays where it was unless it lay past the new end.
    void SetSize(int64_t size);

    void* Memory() { return FMemory; }
    const void* Memory() const { return FMemory; }
    void Clear();

    // Takes the whole of stream, from its start; the position is then 0.
    void LoadFromStream(TStream& stream);
    // Writes the whole block at stream's position.
    void SaveToStream(TStream& stream) const;
    void LoadFromFile(const std::string& fileName);
    void SaveToFile(const std::string& fileName) const;

private:
    uint8_t* FMemory = nullptr;
    int64_t FSize = 0;
    int64_t FPosition = 0;
};
