/*
 * Forwards classic window calls to the platform layer; ShowWindow ignores commands other than
 * SW_HIDE, and MessageBeep ignores its type.
 */
#include "framework/winapi.h"

#include "platform/Platform.h"

void ShowWindow(uintptr_t handle, int command) {
    if (command == SW_HIDE && handle != 0) platform::HideWindowByHandle(handle);
}

int ShowCursor(bool show) { return platform::ShowCursor(show); }

void MessageBeep(unsigned) { platform::Beep(); }
