// The event loop on the system's message queue, which already orders input,
// then repaints, then timer ticks. The window procedures turn messages into
// events here; WaitEvent hands them out one by one.

#include <windows.h>

#include <algorithm>
#include <deque>
#include <utility>

#include "platform/win32/win32_windows.h"

namespace platform {
namespace {

struct TPending {
    std::deque<Event> Events;
    std::exception_ptr Error;
};

TPending& Pending() {
    static TPending pending;
    return pending;
}

// A modal loop (a message box) dispatches repaints and ticks while our loop
// waits; they must not pile up.
bool JoinWaiting(const Event& event) {
    for (Event& waiting : Pending().Events) {
        if (waiting.Kind != event.Kind) continue;
        if (event.Kind == EventKind::Timer && waiting.TimerId == event.TimerId) return true;
        if (event.Kind == EventKind::Paint && waiting.Window == event.Window) {
            waiting.Area = UnionRects(waiting.Area, event.Area);
            return true;
        }
    }
    return false;
}

}  // namespace

namespace win32 {

void QueueEvent(const Event& event) {
    if (!JoinWaiting(event)) Pending().Events.push_back(event);
}

void ForgetQueuedEvents(WindowHandle window) {
    std::erase_if(Pending().Events, [window](const Event& event) { return event.Window == window; });
}

void ForgetQueuedTicks() {
    std::erase_if(Pending().Events, [](const Event& event) { return event.Kind == EventKind::Timer; });
}

void KeepCallbackError(std::exception_ptr error) {
    if (!Pending().Error) Pending().Error = error;
}

void RaiseKeptCallbackError() {
    if (Pending().Error) std::rethrow_exception(std::exchange(Pending().Error, nullptr));
}

}  // namespace win32

Event WaitEvent() {
    TPending& pending = Pending();
    for (;;) {
        win32::RaiseKeptCallbackError();
        if (!pending.Events.empty()) {
            const Event event = pending.Events.front();
            pending.Events.pop_front();
            return event;
        }
        MSG message{};
        if (GetMessageA(&message, nullptr, 0, 0) <= 0) return Event{};
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

void PostQuit() { PostQuitMessage(0); }

// A preview lives inside another program's window; once that window is gone
// nobody can see or end the preview, so it closes itself.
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

void CloseWhenForeignWindowGoes(NativeWindowId window) {
    gHost = reinterpret_cast<HWND>(window);
    win32::SleepWhileDisplayOff();
    if (gCheck == 0) gCheck = SetTimer(nullptr, 0, 500, CheckHost);
}

}  // namespace platform
