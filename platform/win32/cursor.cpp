// The mouse: capture, the cursor's display count and its shape.

#include <windows.h>

#include "platform/win32/win32_windows.h"

namespace platform {
namespace {

CursorShape gShape = CursorShape::Arrow;

}  // namespace

namespace win32 {

HCURSOR CurrentCursor() { return LoadCursorA(nullptr, gShape == CursorShape::HourGlass ? IDC_WAIT : IDC_ARROW); }

}  // namespace win32

void SetMouseCapture(WindowHandle window) {
    if (window != 0) SetCapture(win32::HwndOf(window));
    else ReleaseCapture();
}

int ShowCursor(bool show) { return ::ShowCursor(show ? TRUE : FALSE); }

// The form windows set it again whenever the pointer moves over them.
void SetCursorShape(CursorShape shape) {
    gShape = shape;
    SetCursor(win32::CurrentCursor());
}

}  // namespace platform
