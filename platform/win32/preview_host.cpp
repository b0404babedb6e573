// A preview lives inside another program's window; once that window is gone
// nobody can see or end the preview, so it closes itself.

#include <windows.h>

#include "platform/win32/win32_windows.h"

namespace platform {
namespace {

HWND gHost = nullptr;
UINT_PTR gCheck = 0;

BOOL CALLBACK CloseForm(HWND hwnd, LPARAM) {
    if (GetWindow(hwnd, GW_OWNER) == win32::ApplicationWindow()) {
        Event close;
        close.Kind = EventKind::CloseRequest;
        close.Window = win32::HandleOf(hwnd);
        win32::QueueEvent(close);
    }
    return TRUE;
}

// Twice a second is soon enough for a preview whose dialog has gone.
void CALLBACK CheckHost(HWND, UINT, UINT_PTR, DWORD) {
    if (IsWindow(gHost)) return;
    KillTimer(nullptr, gCheck);
    gCheck = 0;
    EnumThreadWindows(GetCurrentThreadId(), CloseForm, 0);
}

}  // namespace

void CloseWhenForeignWindowGoes(int32_t handle) {
    // Window handles are 32-bit values, sign-extended on 64-bit Windows.
    gHost = reinterpret_cast<HWND>(static_cast<intptr_t>(handle));
    if (gCheck == 0) gCheck = SetTimer(nullptr, 0, 500, CheckHost);
}

}  // namespace platform
