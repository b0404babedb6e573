// The display back end of the run: X11's, unless the full-screen saver's
// windows, or the display mode's backgrounds, go to a Wayland compositor's
// layer shell (core/display_choice.h).

#include "platform/linux/display_selection.h"

#include <cstdlib>
#include <memory>

#include "platform/linux/core/display_choice.h"
#include "platform/linux/wayland/wayland_back_end.h"
#include "platform/linux/x11/x11_back_end.h"

namespace platform {
namespace {

// Null until first asked for, then X11's unless Wayland's was chosen.
TDisplayBackEnd*& Chosen() {
    static TDisplayBackEnd* chosen = nullptr;
    return chosen;
}

// Set when the choice fell on Wayland.
wayland::TWaylandBackEnd*& ChosenWayland() {
    static wayland::TWaylandBackEnd* chosen = nullptr;
    return chosen;
}

DisplayChoice ChoiceForOwnWindows() {
    TDisplayRequest request;
    request.OwnsMonitors = true;
    if (const char* forced = std::getenv("WINTREL_BACKEND")) request.Forced = forced;
    request.WaylandSession = InWaylandSession();
    try {
        return ChooseDisplay(request);
    } catch (const EDisplayChoice& error) {
        throw EDisplayUnavailable(error.what());
    }
}

// Once, before the run's first window: Wayland's back end when it draws them.
// Never destroyed, as the windows it knows are not (core/window_registry.h).
wayland::TWaylandBackEnd* ChooseOwnDisplay() {
    static bool chosen = false;
    if (chosen) return ChosenWayland();
    const DisplayChoice choice = ChoiceForOwnWindows();
    chosen = true;
    if (choice == DisplayChoice::X11) return nullptr;
    if (auto wayland = wayland::TWaylandBackEnd::Connect(choice == DisplayChoice::Wayland)) {
        ChosenWayland() = wayland.release();
        Chosen() = ChosenWayland();
    }
    return ChosenWayland();
}

}  // namespace

TDisplayBackEnd& DisplayBackEnd() {
    if (Chosen() == nullptr) Chosen() = &x11::X11BackEnd();
    return *Chosen();
}

void ChooseFullScreenDisplay() { ChooseOwnDisplay(); }

std::vector<TMonitor> BackgroundMonitors() {
    wayland::TWaylandBackEnd* wayland = ChooseOwnDisplay();
    if (wayland == nullptr) return {};
    return wayland->Monitors(EnvironmentVariable("SWAYLOCK_PLUGIN_OUTPUT_NAME"));
}

}  // namespace platform
