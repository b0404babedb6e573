#pragma once

inline constexpr const char* kSaverMutexName = "Screen Saver.Wintrel";

// Claims the full-screen saver's single-instance mutex for this process's life.
// False when another saver holds it already.
bool ClaimSaverInstance();
