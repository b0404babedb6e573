// Any argument list (NUL-separated) reads without a crash as the watch mode's
// command line: an idle time in range, or a usage error. Every idle time that
// reads writes back, in seconds, to text that reads the same.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "settings/watch_command_line.h"

namespace {

void CheckIdleTime(const std::string& text) {
    const std::optional<uint32_t> seconds = ParseIdleTime(text);
    if (!seconds) return;
    if (*seconds == 0 || *seconds > kLongestIdleSeconds) std::abort();
    if (!text.ends_with('s') && *seconds % 60 != 0) std::abort();
    if (ParseIdleTime(std::to_string(*seconds) + "s") != seconds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::vector<std::string> arguments;
    for (size_t begin = 0; begin <= input.size();) {
        const size_t end = std::min(input.find('\0', begin), input.size());
        arguments.emplace_back(input.substr(begin, end - begin));
        begin = end + 1;
    }
    for (const std::string& argument : arguments) CheckIdleTime(argument);
    IsWatchCommandLine(arguments);
    try {
        const TWatchCommand command = ParseWatchCommandLine(arguments);
        if (command.IdleSeconds == 0 || command.IdleSeconds > kLongestIdleSeconds) std::abort();
    } catch (const EWatchUsage&) {
    }
    return 0;
}
