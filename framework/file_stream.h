#pragma once

#include <cstdio>
#include <string>

#include "framework/stream.h"

class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
    const char* ClassName() const noexcept override { return "EFOpenError"; }
};

class EFCreateError : public EStreamError {
public:
    using EStreamError::EStreamError;
    const char* ClassName() const noexcept override { return "EFCreateError"; }
};

enum TFileMode {
    fmOpenRead,  // an existing file, read only
    fmCreate,    // a new or emptied file, read and write
};

// A file on disk. Every Write reaches the file before it returns, so a full disk
// shows as a short write (and WriteBuffer's error) rather than a lost buffer.
class TFileStream : public TStream {
public:
    // EFOpenError "Cannot open file <name>" or EFCreateError "Cannot create file <name>".
    TFileStream(const std::string& fileName, TFileMode mode);
    ~TFileStream() override;
    TFileStream(const TFileStream&) = delete;
    TFileStream& operator=(const TFileStream&) = delete;

    const char* ClassName() const override { return "TFileStream"; }
    const std::string& FileName() const { return FFileName; }

    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void* buffer, size_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;

private:
    enum class TLastAccess { None, Read, Write };
    // The C library needs a seek or flush between reading and writing.
    void SwitchTo(TLastAccess access);

    std::string FFileName;
    std::FILE* FFile = nullptr;
    TLastAccess FLastAccess = TLastAccess::None;
};
