/*
 * Chooses the back end from the request alone, and reads the environment for the session test, the
 * compositor's name and the failure text. All of these reads go through one helper, which takes an
 * empty variable as unset.
 */
#include "platform/linux/core/display_choice.h"

#include <cstdlib>

namespace platform {
namespace {

std::optional<std::string> Variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return std::nullopt;
    return value;
}

}  // namespace

DisplayChoice ChooseDisplay(const TDisplayRequest& request) {
    if (!request.OwnsMonitors) return DisplayChoice::X11;
    // An empty value forces nothing. The match is exact, so "X11" raises.
    if (request.Forced && !request.Forced->empty()) {
        if (*request.Forced == "x11") return DisplayChoice::X11;
        if (*request.Forced == "wayland") return DisplayChoice::Wayland;
        throw EDisplayChoice("WINTREL_BACKEND must be x11 or wayland, not \"" + *request.Forced + "\"");
    }
    return request.WaylandSession ? DisplayChoice::WaylandWithLayerShell : DisplayChoice::X11;
}

bool InWaylandSession() { return Variable("WAYLAND_DISPLAY") || Variable("WAYLAND_SOCKET"); }

std::string WaylandDisplayName() { return Variable("WAYLAND_DISPLAY").value_or("wayland-0"); }

std::string DisplayFailureText(bool waylandSession) {
    const std::optional<std::string> x11 = Variable("DISPLAY");
    if (!waylandSession) return x11 ? "cannot open display " + *x11 : "cannot open display: DISPLAY is not set";
    // With DISPLAY at :0 and no WAYLAND_DISPLAY this reads "cannot connect to Wayland display
    // wayland-0 nor open display :0".
    return "cannot connect to Wayland display " + WaylandDisplayName() + (x11 ? " nor open display " + *x11 : "");
}

}  // namespace platform
