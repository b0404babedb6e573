#pragma once

#include <cstdint>

namespace platform {

// Whether an X11 window id names a window on the display now.
bool ForeignWindowExists(int32_t handle);

}  // namespace platform
