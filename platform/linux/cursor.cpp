// The mouse: capture, the cursor's display count and its shape.

#include "platform/linux/cursor.h"

#include <SDL.h>

namespace platform {
namespace {

struct TCursorState {
    int Count = 0;
    WindowHandle Capture = 0;
};

TCursorState& State() {
    static TCursorState state;
    return state;
}

}  // namespace

WindowHandle MouseCapture() { return State().Capture; }

void SetMouseCapture(WindowHandle window) {
    State().Capture = window;
    SDL_CaptureMouse(window != 0 ? SDL_TRUE : SDL_FALSE);
}

int ShowCursor(bool show) {
    int& count = State().Count;
    count += show ? 1 : -1;
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(count >= 0 ? SDL_ENABLE : SDL_DISABLE);
    return count;
}

void SetCursorShape(CursorShape shape) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    static SDL_Cursor* arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
    static SDL_Cursor* wait = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    SDL_SetCursor(shape == CursorShape::HourGlass ? wait : arrow);
}

}  // namespace platform
