// Loaded into a program by dpi_change's hook: sends the window the messages
// Windows sends one that is dragged onto a monitor of another scale, with the
// window's rectangle scaled about its top-left corner as the suggestion, then
// signals the event "WintrelTestDpiChanged". Only the program's own thread can
// send them: Wine hands no pointer in a message across processes.

#include <windows.h>

extern "C" __declspec(dllexport) LRESULT CALLBACK ChangeDpi(int code, WPARAM removed, LPARAM data) {
    static const UINT request = RegisterWindowMessageA("WintrelTestChangeDpi");
    const auto* message = reinterpret_cast<const MSG*>(data);
    if (code == HC_ACTION && removed == PM_REMOVE && message->message == request) {
        const auto to = static_cast<int>(message->wParam);
        const auto from = static_cast<int>(message->lParam);
        RECT outer{};
        GetWindowRect(message->hwnd, &outer);
        const RECT suggested{outer.left, outer.top, outer.left + MulDiv(outer.right - outer.left, to, from),
                             outer.top + MulDiv(outer.bottom - outer.top, to, from)};
        SendMessageA(message->hwnd, WM_DPICHANGED, MAKEWPARAM(to, to), reinterpret_cast<LPARAM>(&suggested));
        if (const HANDLE done = OpenEventA(EVENT_MODIFY_STATE, FALSE, "WintrelTestDpiChanged")) {
            SetEvent(done);
            CloseHandle(done);
        }
    }
    return CallNextHookEx(nullptr, code, removed, data);
}
