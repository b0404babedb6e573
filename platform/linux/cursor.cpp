// The mouse: capture, the cursor's display count and its shape. Our X windows
// show them (x11_window.cpp).

#include "platform/linux/cursor.h"

#include "platform/linux/x11_window.h"

namespace platform {
namespace {

struct TCursorState {
    int Count = 0;
    CursorShape Shape = CursorShape::Arrow;
    WindowHandle Capture = 0;
};

TCursorState& State() {
    static TCursorState state;
    return state;
}

}  // namespace

WindowHandle MouseCapture() { return State().Capture; }
bool CursorShown() { return State().Count >= 0; }
bool HourGlassCursor() { return State().Shape == CursorShape::HourGlass; }

void SetMouseCapture(WindowHandle window) {
    State().Capture = window;
    x11::CapturePointer(window);
}

int ShowCursor(bool show) {
    int& count = State().Count;
    count += show ? 1 : -1;
    x11::RefreshCursors();
    return count;
}

void SetCursorShape(CursorShape shape) {
    State().Shape = shape;
    x11::RefreshCursors();
}

}  // namespace platform
