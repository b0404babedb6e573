#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// ASCII only: other bytes pass through unchanged.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
bool SameText(std::string_view a, std::string_view b);

// Bytes of the UTF-8 character the text starts with: 0 for no text, 1 for a
// byte that starts no well-formed character.
size_t Utf8CharLength(std::string_view text);

// What an edit takes as typed text: every byte from the space up but DEL.
constexpr bool IsPrintableChar(char c) { return static_cast<unsigned char>(c) >= 32 && c != 127; }
