#pragma once

// The few operating-system calls the saver makes by name, with their classic
// meaning on every platform. A file that includes windows.h must not include this.

#include <cstdint>

inline constexpr int SW_HIDE = 0;
inline constexpr unsigned MB_OK = 0;

// Hides (SW_HIDE) the window with this handle; 0 names none.
void ShowWindow(uintptr_t handle, int command);
// Raises or lowers the cursor's display count and returns the new count; the
// cursor shows while the count is 0 or more.
int ShowCursor(bool show);
// The system's default sound.
void MessageBeep(unsigned type);
