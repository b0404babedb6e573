#pragma once

// The one way out of the portable code. Each back end (headless, linux, win32)
// implements these; the build links exactly one of them.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

#ifdef _WIN32
inline constexpr char kPathDelimiter = '\\';
#else
inline constexpr char kPathDelimiter = '/';
#endif

// Full path of the running executable.
std::string ExecutablePath();

// The arguments after the program name, split as the platform splits them.
std::vector<std::string> CommandLineArguments();

// Claims the named single-instance object for the rest of the process's life.
// False when another process already holds it.
bool ClaimNamedMutex(const std::string& name);

// Profile (INI) store: a bare file name means the platform's settings folder.
// Reads return at most 2047 characters; a write reports false when it failed.
std::string ReadProfileValue(const std::string& file, const std::string& section,
                              const std::string& key, const std::string& fallback);
bool WriteProfileValue(const std::string& file, const std::string& section,
                        const std::string& key, const std::string& value);

// A file embedded in the executable, by name (any case); nothing when absent.
std::optional<std::span<const uint8_t>> EmbeddedResource(const std::string& name);

void ShowMessageBox(const std::string& text, const std::string& caption);

}  // namespace platform
