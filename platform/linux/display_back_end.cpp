// The display back end of the run: X11's, unless the full-screen saver's
// windows go to a Wayland compositor's layer shell (display_choice.h).

#include "platform/linux/display_back_end.h"

#include <cstdlib>
#include <memory>

#include "platform/linux/display_choice.h"
#include "platform/linux/wayland_back_end.h"
#include "platform/linux/x11_back_end.h"

namespace platform {
namespace {

// Null until the full-screen saver chooses: X11's.
TDisplayBackEnd*& Chosen() {
    static TDisplayBackEnd* chosen = nullptr;
    return chosen;
}

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

TDisplayBackEnd& DisplayBackEnd() {
    if (Chosen() == nullptr) Chosen() = &x11::X11BackEnd();
    return *Chosen();
}

// Never destroyed, as the windows it knows are not (window_registry.h).
void ChooseFullScreenDisplay() {
    TDisplayRequest request;
    request.OwnsMonitors = true;
    if (const char* forced = std::getenv("WINTREL_BACKEND")) request.Forced = forced;
    request.WaylandSession = IsSet("WAYLAND_DISPLAY") || IsSet("WAYLAND_SOCKET");
    DisplayChoice choice = DisplayChoice::X11;
    try {
        choice = ChooseDisplay(request);
    } catch (const EDisplayChoice& error) {
        throw EDisplayUnavailable(error.what());
    }
    if (choice == DisplayChoice::X11) return;
    auto wayland = wayland::TWaylandBackEnd::Connect(choice == DisplayChoice::Wayland);
    if (wayland != nullptr) Chosen() = wayland.release();
}

}  // namespace platform
