#pragma once

// A key pressed on one of our windows, whichever display reported it, told
// to the framework as the classic keyboard would.

#include <cstdint>

#include "platform/Platform.h"

namespace platform {

// In X's terms (keysyms.h): the key's KeyDown, then the character it types,
// if any. character is what the keyboard map types (Latin-1), 0 for nothing.
void PostKeyPress(WindowHandle window, uint32_t keysym, unsigned state, uint32_t character);

}  // namespace platform
