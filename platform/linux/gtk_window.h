#pragma once

// The dialog windows, which GTK draws: one kind of window (window_registry.h).
// GTK waits in the event loop while it owns windows.

#include <string>

#include "platform/Platform.h"

namespace platform::gtk {

bool HasWindows();
WindowHandle CreateWindow(const TRect& bounds, const std::string& caption);
// Runs what GTK has ready, then waits at most timeoutMs for more (0: no wait).
void Iterate(int timeoutMs);

}  // namespace platform::gtk
