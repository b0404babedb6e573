#pragma once

// The watch mode's command line: wintrel --watch [--after TIME] waits for the
// user to be idle that long and starts the full-screen saver. Every other
// command line keeps the classic switches (run_mode.h) or the display mode's
// (display_command_line.h).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "framework/sysutils.h"

// A watch-mode command line that cannot run; the message says why.
class EWatchUsage : public Exception {
public:
    using Exception::Exception;
    const char* ClassName() const noexcept override { return "EWatchUsage"; }
};

inline constexpr uint32_t kDefaultIdleSeconds = 10 * 60;
// Wayland's idle notifiers take 32-bit milliseconds.
inline constexpr uint32_t kLongestIdleSeconds = 49 * 24 * 3600;

struct TWatchCommand {
    uint32_t IdleSeconds = kDefaultIdleSeconds;
};

// True when the first argument is --watch or --after and --watch is among
// the arguments.
bool IsWatchCommandLine(std::span<const std::string> arguments);

// Raises EWatchUsage.
TWatchCommand ParseWatchCommandLine(std::span<const std::string> arguments);

// An idle time in seconds: whole minutes ("10"), or seconds with an "s"
// ("30s"); digits only, more than 0, kLongestIdleSeconds at most.
std::optional<uint32_t> ParseIdleTime(std::string_view text);
