#pragma once

// Another program's window that we draw into (DrawIntoForeignWindow): of the
// X11 kind (x11_window.h), but its owner alone moves, sizes, maps and
// destroys it.

#include "platform/Platform.h"

namespace platform::x11 {

// The window DrawIntoForeignWindow chose, now ours by a handle; 0 when none
// was chosen.
WindowHandle AdoptChosenWindow();

}  // namespace platform::x11
