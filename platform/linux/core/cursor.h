#pragma once

#include "platform/Platform.h"

namespace platform {

// The window that takes every mouse event now; 0 for none.
WindowHandle MouseCapture();

// Whether the cursor shows (its display count is 0 or more), and whether as
// the hourglass.
bool CursorShown();
bool HourGlassCursor();

}  // namespace platform
