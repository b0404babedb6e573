#pragma once

#include <cstddef>
#include <cstdint>

#include "framework/persistent.h"
#include "framework/sysutils.h"

class EStreamError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EStreamError"; }
};

class EReadError : public EStreamError {
public:
    using EStreamError::EStreamError;
    const char* ClassName() const noexcept override { return "EReadError"; }
};

class EWriteError : public EStreamError {
public:
    using EStreamError::EStreamError;
    const char* ClassName() const noexcept override { return "EWriteError"; }
};

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

// A sequence of bytes with a position. Read and Write move as far as they can
// and say how far; ReadBuffer and WriteBuffer move exactly or raise.
class TStream : public TObject {
public:
    const char* ClassName() const override { return "TStream"; }

    virtual size_t Read(void* buffer, size_t count) = 0;
    virtual size_t Write(const void* buffer, size_t count) = 0;
    // Returns the new position; a position before the start raises EStreamError.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;

    int64_t Position() { return Seek(0, soCurrent); }
    void SetPosition(int64_t position) { Seek(position, soBeginning); }
    virtual int64_t Size();

    void ReadBuffer(void* buffer, size_t count);         // EReadError "Stream read error"
    void WriteBuffer(const void* buffer, size_t count);  // EWriteError "Stream write error"

    // Copies count bytes from source's position on; a count of 0 copies the whole
    // of source from its start. Returns the number of bytes copied.
    int64_t CopyFrom(TStream& source, int64_t count);

protected:
    [[noreturn]] static void SeekError();
};
