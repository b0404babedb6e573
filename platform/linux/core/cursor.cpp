// The mouse: capture, the cursor's display count and its shape. Each window
// shows them as its kind does (window_registry.h).

#include "platform/linux/core/cursor.h"

#include "platform/linux/core/window_registry.h"

namespace platform {
namespace {

struct TCursorState {
    // Starts at 0, which already counts as shown.
    int Count = 0;
    CursorShape Shape = CursorShape::Arrow;
    WindowHandle Capture = 0;
};

TCursorState& State() {
    static TCursorState state;
    return state;
}

void RefreshCursors() {
    for (WindowHandle handle : Windows().Handles()) Windows().Get(handle).RefreshCursor();
}

}  // namespace

WindowHandle MouseCapture() { return State().Capture; }
bool CursorShown() { return State().Count >= 0; }
bool HourGlassCursor() { return State().Shape == CursorShape::HourGlass; }

void SetMouseCapture(WindowHandle window) {
    TCursorState& state = State();
    // The loser is told while the state still names it, the taker only once the state names the
    // taker, so MouseCapture agrees with each call. A handle without a window is passed over.
    if (TWindow* losing = Windows().Find(state.Capture)) losing->CaptureChanged(false);
    state.Capture = window;
    if (TWindow* taking = Windows().Find(window)) taking->CaptureChanged(true);
}

int ShowCursor(bool show) {
    int& count = State().Count;
    // Calls must balance: two hides from 0 give -2, one show gives -1, still hidden, and a second
    // show gives 0, shown.
    count += show ? 1 : -1;
    RefreshCursors();
    return count;
}

void SetCursorShape(CursorShape shape) {
    State().Shape = shape;
    RefreshCursors();
}

}  // namespace platform
