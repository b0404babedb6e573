/*
 * Turns a display-mode command line into a TDisplayCommand or raises EDisplayUsage.
 * IsDisplayCommandLine tells whether the arguments belong to this mode at all, without checking
 * their values; ParseDisplayCommandLine then walks them once and settles the target window after
 * the last one. Both recognise flags through FlagOf and its table, so a new flag needs a row there
 * and a case in the parser's switch.
 */
#include "settings/display_command_line.h"

#include <algorithm>
#include <charconv>

namespace {

// Ignored flags are accepted and dropped; IgnoredWithValue also uses up the argument that follows,
// which would otherwise be taken for an unknown option.
enum class TFlag { Root, WindowId, Sound, NoSound, Speed, Ignored, IgnoredWithValue };

struct TFlagName {
    std::string_view Name;
    TFlag Flag;
};

// The daemons' standard flags, which a saver that draws one way only ignores,
// and our own.
constexpr TFlagName kFlagNames[] = {
    {"root", TFlag::Root},         {"window-id", TFlag::WindowId},  {"sound", TFlag::Sound},
    {"no-sound", TFlag::NoSound},  {"speed", TFlag::Speed},         {"window", TFlag::Ignored},
    {"fps", TFlag::Ignored},       {"no-fps", TFlag::Ignored},      {"install", TFlag::Ignored},
    {"noinstall", TFlag::Ignored}, {"mono", TFlag::Ignored},        {"visual", TFlag::IgnoredWithValue},
};

// The top of the range is the slowest because the speed ends up as the timer's interval.
constexpr uint32_t kSlowestSpeed = 50;

std::optional<TFlag> FlagOf(std::string_view argument) {
    if (!argument.starts_with('-')) return std::nullopt;
    // The name must match whole once the dashes are gone: "-root" and "--root" are found,
    // "---root" and "--speed=5" are not.
    argument.remove_prefix(argument.starts_with("--") ? 2 : 1);
    for (const TFlagName& name : kFlagNames)
        if (name.Name == argument) return name.Flag;
    return std::nullopt;
}

bool IsTarget(const std::string& argument) {
    const std::optional<TFlag> flag = FlagOf(argument);
    return flag == TFlag::Root || flag == TFlag::WindowId;
}

// The whole text as a number in that base; from_chars takes no sign for an unsigned type.
std::optional<uint32_t> Digits(std::string_view text, int base) {
    uint32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
    // from_chars stops at the first character that is no digit, so "12ab" is caught by the end
    // check, and a number beyond 32 bits by the error.
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

uint32_t ParseSpeed(const std::string& text) {
    const std::optional<uint32_t> speed = Digits(text, 10);
    if (!speed || *speed > kSlowestSpeed) throw EDisplayUsage("--speed takes 0 to 50, not '" + text + "'");
    return *speed;
}

uint32_t WindowIdOf(std::string_view text, const std::string& what) {
    const std::optional<uint32_t> window = ParseWindowId(text);
    if (!window) throw EDisplayUsage(what + " is no window id: '" + std::string(text) + "'");
    return *window;
}

}  // namespace

std::optional<uint32_t> ParseWindowId(std::string_view text) {
    const bool hex = text.starts_with("0x") || text.starts_with("0X");
    // "0x1F" is 31, but "1F" without the prefix fails as decimal, and "0x" alone leaves an empty
    // text, which Digits rejects.
    const std::optional<uint32_t> window = hex ? Digits(text.substr(2), 16) : Digits(text, 10);
    // An empty optional does not equal 0, so a failed parse passes on to the next line and is
    // returned as it is.
    if (window == 0u) return std::nullopt;
    return window;
}

// Values are not told apart from flags here: "--speed --root" counts as a display command line,
// and the parser then rejects "--root" as a speed.
bool IsDisplayCommandLine(std::span<const std::string> arguments) {
    return !arguments.empty() && FlagOf(arguments.front()) && std::ranges::any_of(arguments, IsTarget);
}

TDisplayCommand ParseDisplayCommandLine(std::span<const std::string> arguments,
                                        std::optional<std::string_view> daemonWindow) {
    TDisplayCommand command;
    bool root = false;
    std::optional<std::string> windowId;
    for (size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        const std::optional<TFlag> flag = FlagOf(argument);
        if (!flag) throw EDisplayUsage("unknown option '" + argument + "'");
        // Takes the next argument and moves the loop's own index past it, so a value is never read
        // as a flag. Call it once per flag.
        const auto value = [&]() -> const std::string& {
            if (i + 1 == arguments.size()) throw EDisplayUsage(argument + " needs a value");
            return arguments[++i];
        };
        switch (*flag) {
        case TFlag::Root: root = true; break;
        case TFlag::WindowId: windowId = value(); break;
        case TFlag::Sound: command.Overrides.Sound = true; break;
        case TFlag::NoSound: command.Overrides.Sound = false; break;
        case TFlag::Speed: command.Overrides.Speed = ParseSpeed(value()); break;
        case TFlag::IgnoredWithValue: value(); break;
        case TFlag::Ignored: break;
        }
    }
    // Decided after the loop so that the order of flags does not matter: a --sound given after
    // --window-id is still overridden. When a flag is repeated, its last value counts.
    if (windowId) {
        command.Window = WindowIdOf(*windowId, "--window-id");
        command.WindowText = *windowId;
        command.Overrides.Sound = false;
    } else if (!root) {
        throw EDisplayUsage("--root or --window-id is needed");
    } else if (daemonWindow) {
        // A malformed id from the daemon raises an error instead of falling back to the root
        // window. Without an id, Window keeps its 0.
        command.Window = WindowIdOf(*daemonWindow, "XSCREENSAVER_WINDOW");
        command.WindowText = *daemonWindow;
    }
    return command;
}
