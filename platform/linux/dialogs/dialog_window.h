#pragma once

// The dialog windows, which the GTK module draws: one kind of window
// (core/window_registry.h). GLib's sources join the event loop's wait while there
// are any (event_loop.cpp).

#include <string>

#include "platform/Platform.h"

namespace platform {

// Loads the module first: raises EDisplayUnavailable when it cannot.
WindowHandle CreateDialogWindow(const TRect& bounds, const std::string& caption);
bool HasDialogWindows();

}  // namespace platform
