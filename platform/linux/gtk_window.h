#pragma once

// The dialog windows, which GTK draws: one kind of window (window_registry.h).
// GLib's sources join the event loop's wait while GTK has windows (gtk_sources.h).

#include <string>

#include "platform/Platform.h"

namespace platform::gtk {

bool HasWindows();
WindowHandle CreateWindow(const TRect& bounds, const std::string& caption);

}  // namespace platform::gtk
