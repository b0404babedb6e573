#pragma once

#include <optional>
#include <string>
#include <string_view>

// The reading and writing rules of a classic INI profile, on the file's text.
// Names match without regard to ASCII case; the first matching section and the
// first matching key in it are the ones used. A line ends at CR LF, LF or a lone
// CR; a UTF-8 byte-order mark at the start is skipped, and a write keeps it.
namespace profile_text {

inline constexpr size_t kMaxValueLength = 2047;

// The key's value (blanks trimmed, one pair of enclosing quotes dropped, cut at a
// NUL and at kMaxValueLength), or nothing when the section or key is missing.
std::optional<std::string> Find(std::string_view text, std::string_view section, std::string_view key);

// The text with the key set: its line replaced in place, or the key added after
// the section's last non-blank line, or the section added at the end. Every other
// byte stays as it was; new lines use the file's own line ending.
std::string Apply(std::string_view text, std::string_view section, std::string_view key, std::string_view value);

}  // namespace profile_text
