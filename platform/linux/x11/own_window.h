#pragma once

// The saver's own windows, drawn with Xlib: the X11 kind (x11_window.h).

#include <string>

#include "platform/Platform.h"

namespace platform::x11 {

// A full-screen window holds the pointer and the keyboard while it is shown
// and active, and closes when the monitors change.
WindowHandle CreateOwnWindow(const TRect& bounds, const std::string& caption, WindowLayer layer);

}  // namespace platform::x11
