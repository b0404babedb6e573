/*
 * Checks how the display backend is chosen and how a failure to open one is worded. ChooseDisplay
 * decides from three inputs passed to it: whether the run owns the monitors, the forced value and
 * whether there is a Wayland session. DisplayFailureText takes the session flag and reads the
 * display names from the process environment, so its test sets the variables before each call.
 */
#include "platform/linux/core/display_choice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>
#include <string>

namespace {

using platform::ChooseDisplay;
using platform::DisplayFailureText;
using platform::DisplayChoice;
using platform::EDisplayChoice;

struct TCase {
    const char* Name;
    bool OwnsMonitors;
    // No value means the variable is unset; an empty string is set but has the same effect.
    std::optional<std::string> Forced;
    bool WaylandSession;
    DisplayChoice Expected;
};

// Without ownership of the monitors the answer is X11 before the forced value is even judged,
// which is why the misspelt value raises nothing in the last row. With ownership, a forced value
// outranks the session, and the session decides when nothing is forced.
const TCase kCases[] = {
    {"saver in a Wayland session tries the layer shell", true, std::nullopt, true,
     DisplayChoice::WaylandWithLayerShell},
    {"saver without a Wayland session is X11's", true, std::nullopt, false, DisplayChoice::X11},
    {"an empty variable forces nothing", true, "", true, DisplayChoice::WaylandWithLayerShell},
    {"x11 forced in a Wayland session", true, "x11", true, DisplayChoice::X11},
    {"wayland forced without a session still tries it", true, "wayland", false, DisplayChoice::Wayland},
    {"wayland forced in a session needs the layer shell", true, "wayland", true, DisplayChoice::Wayland},
    {"a daemon's window or a preview is always X11's", false, std::nullopt, true, DisplayChoice::X11},
    {"forcing Wayland does not move a preview", false, "wayland", true, DisplayChoice::X11},
    {"a misspelt value does not matter where nothing is chosen", false, "wayand", true, DisplayChoice::X11},
};

TEST(DisplayChoice, FollowsTheRunAndItsEnvironment) {
    for (const TCase& c : kCases)
        EXPECT_EQ(ChooseDisplay({c.OwnsMonitors, c.Forced, c.WaylandSession}), c.Expected) << c.Name;
}

TEST(DisplayChoice, AValueThatNamesNeitherIsRefusedByName) {
    try {
        // The comparison is case-sensitive: "wayland" is accepted in the table above, but the
        // capital letter makes this value an error, quoted as given.
        ChooseDisplay({true, "Wayland", true});
        FAIL() << "no error";
    } catch (const EDisplayChoice& error) {
        EXPECT_STREQ(error.what(), "WINTREL_BACKEND must be x11 or wayland, not \"Wayland\"");
    }
}

// What the dialogs say when GTK, which tries a Wayland session's compositor
// first, opens no display: both displays by name, the one tried first first.
TEST(DisplayChoice, ADisplayThatDoesNotOpenIsNamedInItsOwnWords) {
    const struct {
        const char* Display;  // null: not set
        const char* WaylandDisplay;
        bool WaylandSession;
        const char* Expected;
    } cases[] = {
        {":7", nullptr, false, "cannot open display :7"},
        {nullptr, nullptr, false, "cannot open display: DISPLAY is not set"},
        {":7", "wayland-3", true, "cannot connect to Wayland display wayland-3 nor open display :7"},
        {nullptr, "wayland-3", true, "cannot connect to Wayland display wayland-3"},
        {nullptr, nullptr, true, "cannot connect to Wayland display wayland-0"},
    };
    for (const auto& c : cases) {
        // Each row sets or removes both variables, so neither the previous row nor the caller's
        // environment can affect the text.
        c.Display != nullptr ? setenv("DISPLAY", c.Display, 1) : unsetenv("DISPLAY");
        c.WaylandDisplay != nullptr ? setenv("WAYLAND_DISPLAY", c.WaylandDisplay, 1) : unsetenv("WAYLAND_DISPLAY");
        EXPECT_EQ(DisplayFailureText(c.WaylandSession), c.Expected);
    }
}

}  // namespace
