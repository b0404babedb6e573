#pragma once

// The saver's windows, drawn with Xlib: one kind of window (window_registry.h).

#include <string>

#include "platform/Platform.h"

namespace platform::x11 {

WindowHandle CreateWindow(const TRect& bounds, const std::string& caption);

// Grabs the pointer for that window of ours, or lets it go (0).
void CapturePointer(WindowHandle window);
// Shows the cursor of the moment over each of our windows (cursor.h).
void RefreshCursors();

// Hands the puts waiting in Xlib's buffer to the server.
void FlushPuts();
// Translates the events Xlib holds into the framework's; with
// readConnection, those waiting on the connection too. False when there were none.
bool TranslateEvents(bool readConnection);

}  // namespace platform::x11
