#pragma once

// What a window manager reads off our windows: their names, the process, the
// icon, no border, no taskbar entry, full screen. Includes Xlib: include it
// after our other headers, whose names its macros (None) would clash with.

#include <X11/Xlib.h>

#include <string>

namespace platform::x11 {

// Before the window is first mapped.
void WriteWindowHints(Display& display, Window window, const std::string& caption);

// A window manager puts a full-screen window above its panels. Before the
// window is first mapped: the window manager reads its state as it maps it.
void WriteFullScreen(Display& display, Window window, bool fullScreen);

// Asks a window manager for full screen on that monitor alone (its Xinerama
// index), once the window is mapped.
void WriteFullScreenMonitor(Display& display, Window window, int monitor);

// The client message a window manager sends for a close request.
bool IsDeleteRequest(Display& display, const XClientMessageEvent& message);

}  // namespace platform::x11
