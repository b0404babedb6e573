/*
 * Implements a byte stream over a C library file handle. The constructor either ends with an open
 * handle or throws, so the other methods use the handle without testing it. Reads and writes pass
 * through a record of the last access, which a seek clears.
 */
#include "framework/file_stream.h"

#include <filesystem>
#include <limits>
#include <system_error>

TFileStream::TFileStream(const std::string& fileName, TFileMode mode) : FFileName(fileName) {
    if (mode == fmCreate) {
        FFile = std::fopen(fileName.c_str(), "w+b");
        if (FFile == nullptr) throw EFCreateError("Cannot create file " + fileName);
        return;
    }
    // The C library opens a folder for reading on some systems; it is no file.
    std::error_code ignored;
    if (!std::filesystem::is_directory(fileName, ignored)) FFile = std::fopen(fileName.c_str(), "rb");
    if (FFile == nullptr) throw EFOpenError("Cannot open file " + fileName);
}

TFileStream::~TFileStream() { std::fclose(FFile); }

void TFileStream::SwitchTo(TLastAccess access) {
    // Seeking by zero from the current position satisfies the C library without moving; the first
    // access and repeats in one direction skip it.
    if (FLastAccess != TLastAccess::None && FLastAccess != access) std::fseek(FFile, 0, SEEK_CUR);
    FLastAccess = access;
}

size_t TFileStream::Read(void* buffer, size_t count) {
    SwitchTo(TLastAccess::Read);
    return std::fread(buffer, 1, count, FFile);
}

size_t TFileStream::Write(const void* buffer, size_t count) {
    SwitchTo(TLastAccess::Write);
    const size_t written = std::fwrite(buffer, 1, count, FFile);
    // Data may still sit in the library's buffer after fwrite, so a failed flush reports zero
    // bytes even when fwrite took them all.
    if (std::fflush(FFile) != 0) return 0;
    return written;
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
    const int whence = origin == soBeginning ? SEEK_SET : origin == soCurrent ? SEEK_CUR : SEEK_END;
    // The range test comes before the cast: where long has 32 bits, an offset of 3000000000 would
    // otherwise be cut to another position.
    if (offset < std::numeric_limits<long>::min() || offset > std::numeric_limits<long>::max() ||
        std::fseek(FFile, static_cast<long>(offset), whence) != 0)
        SeekError();
    FLastAccess = TLastAccess::None;
    return std::ftell(FFile);
}
