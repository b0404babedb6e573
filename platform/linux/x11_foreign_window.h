#pragma once

// Another program's window that we draw into (DrawIntoForeignWindow): one
// kind of window (window_registry.h), whose owner alone moves, sizes, maps
// and destroys it.

#include "platform/Platform.h"

union _XEvent;

namespace platform::x11 {

// The window DrawIntoForeignWindow chose, now ours by a handle; 0 when none
// was chosen.
WindowHandle AdoptChosenWindow();

// Takes an event of the display that is about an adopted window.
void TranslateForeignEvent(_XEvent& event);

}  // namespace platform::x11
