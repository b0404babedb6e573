#pragma once

#include <cstdint>
#include <string>

namespace platform {

// What a display that does not open is reported as: "cannot open display :0",
// or that DISPLAY is not set.
std::string DisplayFailureText();

// Raises EDisplayUnavailable unless the X display opens. Everything the program
// shows is on X11, and SDL would otherwise fall back to a driver that shows
// nothing.
void RequireDisplay();

// Whether an X11 window id names a window on the display now.
bool ForeignWindowExists(int32_t handle);

}  // namespace platform
