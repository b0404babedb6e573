/*
 * Recognises and parses the watch mode's command line. ParseWatchCommandLine starts from the
 * default idle time and replaces it with what ParseIdleTime makes of each --after value, so the
 * last one counts; anything it cannot use raises EWatchUsage.
 */
#include "settings/watch_command_line.h"

#include <algorithm>
#include <charconv>

namespace {

constexpr std::string_view kWatch = "--watch";
constexpr std::string_view kAfter = "--after";

const std::string kTimeRule = "--after takes minutes (10) or seconds (30s), up to 49 days";

}  // namespace

std::optional<uint32_t> ParseIdleTime(std::string_view text) {
    const bool seconds = text.ends_with('s');
    // "30s" leaves "30"; a lone "s" leaves nothing and is rejected below.
    if (seconds) text.remove_suffix(1);
    uint64_t count = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    // Dividing keeps a count of minutes far beyond the limit from overflowing.
    if (count == 0 || count > (seconds ? kLongestIdleSeconds : kLongestIdleSeconds / 60)) return std::nullopt;
    // The limit of 49 days is 70560 minutes or 4233600 seconds, so the product fits in 32 bits.
    return static_cast<uint32_t>(seconds ? count : count * 60);
}

// "--after 5 --watch" is accepted, but "--after 5" alone is not a watch command line.
bool IsWatchCommandLine(std::span<const std::string> arguments) {
    return !arguments.empty() && (arguments.front() == kWatch || arguments.front() == kAfter) &&
           std::ranges::find(arguments, kWatch) != arguments.end();
}

TWatchCommand ParseWatchCommandLine(std::span<const std::string> arguments) {
    TWatchCommand command;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        if (argument == kWatch) continue;
        if (argument != kAfter)
            throw EWatchUsage("unknown option '" + argument + "': the watch mode takes --watch and --after TIME");
        if (i + 1 == arguments.size()) throw EWatchUsage(kTimeRule + ", and was given none");
        // Steps over the value so that the loop does not meet it as an option.
        const std::string& value = arguments[++i];
        const std::optional<uint32_t> seconds = ParseIdleTime(value);
        if (!seconds) throw EWatchUsage(kTimeRule + ", not '" + value + "'");
        command.IdleSeconds = *seconds;
    }
    return command;
}
