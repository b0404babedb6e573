/*
 * Converts between text and 32-bit integers. StrToInt and StrToIntDef both rest on TryStrToInt,
 * which strips spaces, picks hexadecimal or decimal and leaves the digits and range check to
 * ParseDigits. They differ only in what a failure gives: an exception or the fallback.
 */
#include "framework/sysutils.h"

#include <algorithm>

#include "platform/Platform.h"

namespace {

int DigitValue(char c, int base) {
    // 16 is outside both bases used here, so a character that matches no branch ends up as -1, as
    // does 'a' in base 10.
    int digit = 16;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    return digit < base ? digit : -1;
}

// Accumulates digits into a 64-bit value, stopping once it exceeds limit so that
// any number of digits is safe; returns false for no digits or a stray character.
bool ParseDigits(std::string_view digits, int base, uint64_t limit, uint64_t& result) {
    if (digits.empty()) return false;
    result = 0;
    for (char c : digits) {
        int digit = DigitValue(c, base);
        if (digit < 0) return false;
        // The limits passed in are below 2^32, so one more step from a value within the limit fits
        // 64 bits. With limit 2147483647, ten nines exceed it and later digits are only checked
        // for validity.
        if (result <= limit) result = result * base + digit;
    }
    return result <= limit;
}

std::string_view HexDigitsAfterPrefix(std::string_view text, bool& isHex) {
    isHex = true;
    if (text.starts_with("0x") || text.starts_with("0X")) return text.substr(2);
    if (text.starts_with('$') || text.starts_with('x') || text.starts_with('X')) return text.substr(1);
    isHex = false;
    return text;
}

}  // namespace

bool TryStrToInt(std::string_view text, int32_t& value) {
    // Text of nothing but spaces gives npos, which min turns into the full length; the empty rest
    // is then rejected.
    text.remove_prefix(std::min(text.find_first_not_of(' '), text.size()));

    bool isHex = false;
    std::string_view hexDigits = HexDigitsAfterPrefix(text, isHex);
    uint64_t magnitude = 0;
    if (isHex) {
        if (!ParseDigits(hexDigits, 16, 0xFFFFFFFFull, magnitude)) return false;
        // Hexadecimal is taken as a bit pattern: $FFFFFFFF gives -1. No sign is accepted before or
        // after the prefix.
        value = static_cast<int32_t>(static_cast<uint32_t>(magnitude));
        return true;
    }

    bool negative = false;
    if (text.starts_with('+') || text.starts_with('-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // The negative range reaches one further, so -2147483648 converts while 2147483648 fails.
    const uint64_t limit = negative ? 2147483648ull : 2147483647ull;
    if (!ParseDigits(text, 10, limit, magnitude)) return false;
    // Negation happens in 64 bits because 2147483648 has no int32_t form.
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude) : static_cast<int64_t>(magnitude));
    return true;
}

int32_t StrToInt(std::string_view text) {
    int32_t value = 0;
    if (!TryStrToInt(text, value))
        throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return value;
}

int32_t StrToIntDef(std::string_view text, int32_t fallback) {
    int32_t value = 0;
    return TryStrToInt(text, value) ? value : fallback;
}

std::string IntToStr(int32_t value) { return std::to_string(value); }

size_t FirstCharLength(std::string_view text) {
    if constexpr (platform::kUtf8Arguments) return Utf8CharLength(text);
    return std::min<size_t>(text.size(), 1);
}
