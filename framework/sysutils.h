#pragma once

#include <cstdint>
#include <exception>
#include <string>
#include <string_view>

#include "base/text.h"

// Base of every error the saver's users can see: the message is shown as it stands.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : FMessage(std::move(message)) {}
    const std::string& Message() const noexcept { return FMessage; }
    const char* what() const noexcept override { return FMessage.c_str(); }
    virtual const char* ClassName() const noexcept { return "Exception"; }

private:
    std::string FMessage;
};

class EConvertError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EConvertError"; }
};

class EOutOfMemory : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EOutOfMemory"; }
};

// Strict text-to-integer conversion: leading spaces, then a signed decimal or a
// "$", "x", "X", "0x", "0X" hexadecimal of up to 32 significant bits, then nothing.
bool TryStrToInt(std::string_view text, int32_t& value);
int32_t StrToInt(std::string_view text);  // raises EConvertError
int32_t StrToIntDef(std::string_view text, int32_t fallback);
std::string IntToStr(int32_t value);

// Bytes of the first character of a command-line argument, as the platform
// encodes arguments (UTF-8 on Linux).
size_t FirstCharLength(std::string_view text);


// An index outside a list: "List index out of bounds (5)".
class EListError : public Exception {
public:
    explicit EListError(int index) : Exception("List index out of bounds (" + std::to_string(index) + ")") {}
    const char* ClassName() const noexcept override { return "EListError"; }
};

class EComponentError : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EComponentError"; }
};

class EResNotFound : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EResNotFound"; }
};
