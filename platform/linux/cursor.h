#pragma once

#include "platform/Platform.h"

namespace platform {

// The window that takes every mouse event now; 0 for none.
WindowHandle MouseCapture();

}  // namespace platform
