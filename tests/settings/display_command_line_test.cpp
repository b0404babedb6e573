/*
 * Checks the two stages a command line of the display mode goes through, and the number format
 * they lean on. IsDisplayCommandLine first decides whether a line belongs to this mode at all; a
 * line it turns down is left to DecideSaverMode and the classic switches. ParseDisplayCommandLine
 * then turns an accepted line, plus an optional window text from the daemon, into a target window
 * and overrides for sound and speed, or throws EDisplayUsage with a message. The tests are tables
 * of lines and expected results, traced through Joined, so a new rule is usually a new row.
 */
#include "settings/display_command_line.h"

#include <gtest/gtest.h>

#include <vector>

#include "framework/params.h"
#include "platform/headless/headless.h"
#include "settings/run_mode.h"
#include "tests/settings/command_line_text.h"

namespace {

// Two things must hold: the first argument is a known flag, spelled in lower case with one or two
// dashes, and a root or window id flag stands somewhere on the line. So "-bogus -root" is refused
// for its first word and "-fps" for its lack of a target. "-mono -bogus -root" is taken, and its
// unknown word is left for the parser to report.
TEST(DisplayCommandLine, TakenOnlyForADaemonsFlagWordFirstAndATargetAmongTheArguments) {
    const struct {
        Arguments arguments;
        bool display;
    } cases[] = {
        {{"-root"}, true},
        {{"--root"}, true},
        {{"-window-id", "0x1234"}, true},
        {{"--window-id", "0x1234"}, true},
        {{"-fps", "-root"}, true},
        {{"--no-sound", "--window-id", "12"}, true},
        {{"-visual", "default", "-root"}, true},
        {{"-mono", "-bogus", "-root"}, true},
        {{}, false},
        {{"/s"}, false},
        {{"-s"}, false},
        {{"-S"}, false},
        {{"/a"}, false},
        {{"xs"}, false},
        {{"/p", "1234"}, false},
        {{"/P:1234"}, false},
        {{"/c"}, false},
        {{"-c"}, false},
        {{"/c:1234"}, false},
        {{"/config"}, false},
        {{"/s", "--root"}, false},
        {{"-r", "--root"}, false},
        {{"-bogus"}, false},
        {{"-bogus", "-root"}, false},
        {{"-window"}, false},
        {{"-fps"}, false},
        {{"---root"}, false},
        {{"-Root"}, false},
        {{"root"}, false},
        {{"-root=1"}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        EXPECT_EQ(IsDisplayCommandLine(c.arguments), c.display);
    }
}

// Lines the display mode leaves alone keep the classic switches' meaning.
TEST(DisplayCommandLine, ClassicLinesKeepTheirRunMode) {
    // Words that name no mode, such as "-bogus", fall to smSaver, while a line with no arguments
    // at all gives smNoArgs. In "/s --root" the first argument decides and the later target
    // changes nothing.
    const struct {
        Arguments arguments;
        TSaverMode mode;
    } cases[] = {
        {{}, smNoArgs},          {{"/s"}, smSaver},        {{"-s"}, smSaver},         {{"-S"}, smSaver},
        {{"/a"}, smSaver},       {{"xs"}, smSaver},        {{"/p", "1234"}, smPreview}, {{"/P:1234"}, smPreview},
        {{"/c"}, smConfigure},   {{"-c"}, smConfigure},    {{"/c:1234"}, smConfigure}, {{"/config"}, smConfigure},
        {{"/s", "--root"}, smSaver}, {{"-bogus"}, smSaver}, {{"-window"}, smSaver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        headless::ResetMachine();
        // ParamCount and ParamStr read the machine's arguments, whereas IsDisplayCommandLine gets
        // the list directly, so both must be given the same line.
        headless::TheMachine().arguments = c.arguments;
        EXPECT_FALSE(IsDisplayCommandLine(c.arguments));
        EXPECT_EQ(DecideSaverMode(ParamCount(), ParamStr(1)), c.mode);
    }
}

// Hex needs a 0x or 0X prefix, and a leading zero does not mean octal: "0123" is 123. The value
// must fit 32 bits, so 4294967295 is the last one accepted, and 0 is refused in either notation.
// Signs, spaces and trailing characters spoil the whole text instead of ending the number early.
TEST(DisplayCommandLine, WindowIdsAreHexOrDecimalDigitsOnly) {
    const struct {
        std::string text;
        std::optional<uint32_t> window;
    } cases[] = {
        {"0x1234", 0x1234},
        {"0X1a2B", 0x1a2b},
        {"0x00400007", 0x400007},
        {"4194311", 4194311},
        {"0123", 123},
        {"4294967295", 4294967295u},
        {"0xffffffff", 0xffffffffu},
        {"0", std::nullopt},
        {"0x0", std::nullopt},
        {"0x", std::nullopt},
        {"", std::nullopt},
        {"4294967296", std::nullopt},
        {"0x100000000", std::nullopt},
        {"-12", std::nullopt},
        {"+12", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"12a", std::nullopt},
        {"0x12g", std::nullopt},
        {"0x-1", std::nullopt},
        {"$1234", std::nullopt},
        {"x1234", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        EXPECT_EQ(ParseWindowId(c.text), c.window);
    }
}

// A window id on the line wins over the daemon's window, which is then not even looked at: "junk"
// does no harm there. Of two ids, or of -sound and -no-sound, the last one counts. An explicit id
// also forces the sound off, even beside --sound, while a window from the daemon leaves it open.
// The standard flags have no effect, but -visual must consume its value, or "default" would count
// as an unknown option.
TEST(DisplayCommandLine, ParsesTheTargetTheSettingsAndIgnoresTheStandardFlags) {
    const struct {
        Arguments arguments;
        std::optional<std::string_view> daemonWindow;
        uint32_t window;
        std::string windowText;
        std::optional<bool> sound;
        // Optional, so that a speed of 0 given on the line stays distinct from no speed given.
        std::optional<uint32_t> speed;
    } cases[] = {
        {{"-root"}, std::nullopt, 0, "", std::nullopt, std::nullopt},
        {{"--root"}, "0x400007", 0x400007, "0x400007", std::nullopt, std::nullopt},
        {{"-root"}, "4194311", 4194311, "4194311", std::nullopt, std::nullopt},
        {{"-window-id", "0x1234"}, std::nullopt, 0x1234, "0x1234", false, std::nullopt},
        {{"--window-id", "4660"}, "0x400007", 4660, "4660", false, std::nullopt},
        {{"-root", "-window-id", "0x1234"}, "0x400007", 0x1234, "0x1234", false, std::nullopt},
        {{"--window-id", "0x1234", "--root"}, "junk", 0x1234, "0x1234", false, std::nullopt},
        {{"--window-id", "0x1234", "--sound"}, std::nullopt, 0x1234, "0x1234", false, std::nullopt},
        {{"-root", "-window-id", "1", "-window-id", "2"}, std::nullopt, 2, "2", false, std::nullopt},
        {{"--root", "--sound"}, std::nullopt, 0, "", true, std::nullopt},
        {{"--root", "--no-sound"}, std::nullopt, 0, "", false, std::nullopt},
        {{"-root", "-no-sound", "-sound"}, std::nullopt, 0, "", true, std::nullopt},
        {{"--root", "--speed", "0"}, std::nullopt, 0, "", std::nullopt, 0},
        {{"--root", "--speed", "50"}, std::nullopt, 0, "", std::nullopt, 50},
        {{"-speed", "7", "-root"}, std::nullopt, 0, "", std::nullopt, 7},
        {{"-fps", "-no-fps", "-install", "-noinstall", "-mono", "-window", "-visual", "0x21", "-root"},
         std::nullopt, 0, "", std::nullopt, std::nullopt},
        {{"--visual", "default", "--window", "--root"}, std::nullopt, 0, "", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        const TDisplayCommand command = ParseDisplayCommandLine(c.arguments, c.daemonWindow);
        EXPECT_EQ(command.Window, c.window);
        EXPECT_EQ(command.WindowText, c.windowText);
        EXPECT_EQ(command.Overrides.Sound, c.sound);
        EXPECT_EQ(command.Overrides.Speed, c.speed);
    }
}

// A flag that takes a value takes the next word whatever it looks like: "-window-id -root"
// complains about the id '-root', and "-visual -root" swallows the only target. A missing value is
// reported only at the end of the line, with the flag as it was typed. Speed is stricter than a
// window id: decimal only, so "0x10" fails, and 99999999999, too large for 32 bits, must be
// refused and not wrapped into the range.
TEST(DisplayCommandLine, AnythingElseIsAUsageErrorThatSaysWhy) {
    const struct {
        Arguments arguments;
        std::optional<std::string_view> daemonWindow;
        std::string message;
    } cases[] = {
        {{"-root", "-bogus"}, std::nullopt, "unknown option '-bogus'"},
        {{"-root", "-s"}, std::nullopt, "unknown option '-s'"},
        {{"-root", "/s"}, std::nullopt, "unknown option '/s'"},
        {{"-root", "extra"}, std::nullopt, "unknown option 'extra'"},
        {{"-root", "---fps"}, std::nullopt, "unknown option '---fps'"},
        {{"-root", "-window-id"}, std::nullopt, "-window-id needs a value"},
        {{"-root", "--speed"}, std::nullopt, "--speed needs a value"},
        {{"-root", "-visual"}, std::nullopt, "-visual needs a value"},
        {{"-window-id", "0x12z"}, std::nullopt, "--window-id is no window id: '0x12z'"},
        {{"-window-id", "0"}, std::nullopt, "--window-id is no window id: '0'"},
        {{"-window-id", "-root"}, std::nullopt, "--window-id is no window id: '-root'"},
        {{"-root"}, "", "XSCREENSAVER_WINDOW is no window id: ''"},
        {{"-root"}, "0x40 0007", "XSCREENSAVER_WINDOW is no window id: '0x40 0007'"},
        {{"-fps", "-visual", "-root"}, std::nullopt, "--root or --window-id is needed"},
        {{"-root", "--speed", "51"}, std::nullopt, "--speed takes 0 to 50, not '51'"},
        {{"-root", "--speed", "-1"}, std::nullopt, "--speed takes 0 to 50, not '-1'"},
        {{"-root", "--speed", "1.5"}, std::nullopt, "--speed takes 0 to 50, not '1.5'"},
        {{"-root", "--speed", "0x10"}, std::nullopt, "--speed takes 0 to 50, not '0x10'"},
        {{"-root", "--speed", ""}, std::nullopt, "--speed takes 0 to 50, not ''"},
        {{"-root", "--speed", "99999999999"}, std::nullopt, "--speed takes 0 to 50, not '99999999999'"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        try {
            ParseDisplayCommandLine(c.arguments, c.daemonWindow);
            // Non-fatal, so the remaining rows still run after a line that was wrongly accepted.
            // Only EDisplayUsage is caught below; another exception type would leave the loop and
            // fail the whole test.
            ADD_FAILURE() << "no usage error";
        } catch (const EDisplayUsage& error) {
            EXPECT_EQ(error.Message(), c.message);
        }
    }
}

}  // namespace
