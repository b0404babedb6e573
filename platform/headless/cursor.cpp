// The mouse: capture, the cursor's display count and its shape, each call recorded.

#include "platform/Platform.h"
#include "platform/headless/headless.h"

namespace platform {

using headless::TheMachine;

void SetMouseCapture(WindowHandle window) {
    TheMachine().capture = window;
    TheMachine().captureCalls.push_back(window);
}

int ShowCursor(bool show) {
    int& count = TheMachine().cursorCount;
    count += show ? 1 : -1;
    TheMachine().cursorCounts.push_back(count);
    return count;
}

void SetCursorShape(CursorShape shape) { TheMachine().cursorShapes.push_back(shape); }

}  // namespace platform
