#pragma once

#include <string>

#include "framework/sysutils.h"

class EIniFileException : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EIniFileException"; }
};

// A settings file in the platform's profile store. Every call reads or writes the
// file afresh; nothing is cached.
class TIniFile {
public:
    explicit TIniFile(std::string fileName) : FFileName(std::move(fileName)) {}

    const std::string& FileName() const { return FFileName; }

    std::string ReadString(const std::string& section, const std::string& ident, const std::string& fallback) const;
    void WriteString(const std::string& section, const std::string& ident, const std::string& value);

    // Any text that converts to a non-zero integer is true, zero is false, and
    // anything else (a missing key included) gives the fallback.
    bool ReadBool(const std::string& section, const std::string& ident, bool fallback) const;
    void WriteBool(const std::string& section, const std::string& ident, bool value);

private:
    std::string FFileName;
};
