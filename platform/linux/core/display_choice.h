#pragma once

// Which display back end draws a run's windows, from what the run is and
// what its environment says, and how a display that does not open is told.
// The rules alone: the connecting is the caller's.

#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

enum class DisplayChoice { X11, Wayland, WaylandWithLayerShell };

struct TDisplayRequest {
    // The run's windows are its own, on every monitor (the full-screen
    // saver). Any other run (a preview, a daemon's window) draws on X11.
    bool OwnsMonitors = false;
    // WINTREL_BACKEND, as GDK_BACKEND is read: "x11" or "wayland".
    std::optional<std::string> Forced;
    // WAYLAND_DISPLAY or WAYLAND_SOCKET is set.
    bool WaylandSession = false;
};

class EDisplayChoice : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// WaylandWithLayerShell: Wayland when the compositor offers a layer shell,
// else X11. Raises EDisplayChoice for a WINTREL_BACKEND that names neither.
DisplayChoice ChooseDisplay(const TDisplayRequest& request);

// WAYLAND_DISPLAY or WAYLAND_SOCKET is set.
bool InWaylandSession();

// WAYLAND_DISPLAY, or the compositor's default name when it is not set.
std::string WaylandDisplayName();

// Why no display opened: X's "cannot open display :0" (or that DISPLAY is not
// set). In a Wayland session the compositor is tried first, by GTK as by the
// saver, so it is named first, and X's display after it when there is one.
std::string DisplayFailureText(bool waylandSession);

}  // namespace platform
