#include "platform/linux/core/display_choice.h"

namespace platform {

DisplayChoice ChooseDisplay(const TDisplayRequest& request) {
    if (!request.OwnsMonitors) return DisplayChoice::X11;
    if (request.Forced && !request.Forced->empty()) {
        if (*request.Forced == "x11") return DisplayChoice::X11;
        if (*request.Forced == "wayland") return DisplayChoice::Wayland;
        throw EDisplayChoice("WINTREL_BACKEND must be x11 or wayland, not \"" + *request.Forced + "\"");
    }
    return request.WaylandSession ? DisplayChoice::WaylandWithLayerShell : DisplayChoice::X11;
}

}  // namespace platform
