#pragma once

// The dialog windows, which GTK draws, as the SDL back end sees them: it hands
// every window call on a GTK handle over, and lets GTK wait when it owns windows.

#include <string>

#include "platform/Platform.h"

namespace platform::gtk {

bool OwnsWindow(WindowHandle window);
bool HasWindows();
WindowHandle CreateWindow(const TRect& bounds, const std::string& caption);
void DestroyWindow(WindowHandle window);
void SetBounds(WindowHandle window, const TRect& bounds);
void SetVisible(WindowHandle window, bool visible);
// Asks every GTK window to close, as its title bar would.
void RequestCloseAll();
// Runs what GTK has ready, then waits at most timeoutMs for more (0: no wait).
void Iterate(int timeoutMs);

}  // namespace platform::gtk
