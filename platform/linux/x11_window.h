#pragma once

// The saver's own windows, drawn with Xlib: the X11 kind (x11_back_end.h).

#include <string>

#include "platform/Platform.h"

namespace platform::x11 {

WindowHandle CreateOwnWindow(const TRect& bounds, const std::string& caption);

}  // namespace platform::x11
