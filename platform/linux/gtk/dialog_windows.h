#pragma once

// The dialog windows, which GTK draws, under the program's handles.

#include <string>

#include "platform/linux/gtk/module.h"

namespace platform::gtk {

bool Start(const THost* host);
void CreateWindow(WindowHandle window, const TRect& bounds, const std::string& caption);
void DestroyWindow(WindowHandle window);
void SetWindowBounds(WindowHandle window, const TRect& bounds);
void SetWindowVisible(WindowHandle window, bool visible);
TPoint ScreenSize();

}  // namespace platform::gtk
