#include "platform/linux/core/display_choice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using platform::ChooseDisplay;
using platform::DisplayChoice;
using platform::EDisplayChoice;

struct TCase {
    const char* Name;
    bool OwnsMonitors;
    std::optional<std::string> Forced;
    bool WaylandSession;
    DisplayChoice Expected;
};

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
        ChooseDisplay({true, "Wayland", true});
        FAIL() << "no error";
    } catch (const EDisplayChoice& error) {
        EXPECT_STREQ(error.what(), "WINTREL_BACKEND must be x11 or wayland, not \"Wayland\"");
    }
}

}  // namespace
