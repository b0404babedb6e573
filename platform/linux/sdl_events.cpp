// SDL's events as the framework's, in the order SDL reports them.

#include "platform/linux/sdl_events.h"

#include "platform/linux/cursor.h"
#include "platform/linux/events.h"
#include "platform/linux/sdl_window.h"

namespace platform::sdl {
namespace {

// Buttons other than right and middle, SDL's extra side buttons included, count as the left one.
MouseButton ButtonOf(Uint8 button) {
    if (button == SDL_BUTTON_RIGHT) return MouseButton::Right;
    if (button == SDL_BUTTON_MIDDLE) return MouseButton::Middle;
    return MouseButton::Left;
}

// Mouse events go to the capturing window when there is one.
WindowHandle MouseTarget(Uint32 sdlWindowId) {
    const WindowHandle capture = MouseCapture();
    return capture != 0 ? capture : HandleOf(sdlWindowId);
}

}  // namespace

void Translate(const SDL_Event& sdl) {
    Event event;
    switch (sdl.type) {
    case SDL_WINDOWEVENT: return TranslateWindowEvent(sdl.window);
    case SDL_KEYDOWN:
        // The repeat flag is not looked at, so a held key posts further key-downs.
        event.Key = VirtualKey(sdl.key.keysym.sym);
        event.Shift = ShiftOf(sdl.key.keysym.mod);
        return Post(EventKind::KeyDown, HandleOf(sdl.key.windowID), event);
    case SDL_TEXTINPUT:
        // SDL hands over UTF-8 text, possibly several characters at once. Each byte is posted as
        // its own event, so a two-byte letter arrives as two.
        for (const char* c = sdl.text.text; *c != '\0'; ++c) {
            event.Char = *c;
            Post(EventKind::Char, HandleOf(sdl.text.windowID), event);
        }
        return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        event.Button = ButtonOf(sdl.button.button);
        event.X = sdl.button.x;
        event.Y = sdl.button.y;
        // SDL's mouse events carry no modifier keys, so their state is asked for here, as it
        // stands when the event is translated.
        event.Shift = ShiftOf(SDL_GetModState());
        return Post(sdl.type == SDL_MOUSEBUTTONDOWN ? EventKind::MouseDown : EventKind::MouseUp,
                    MouseTarget(sdl.button.windowID), event);
    case SDL_MOUSEMOTION:
        event.X = sdl.motion.x;
        event.Y = sdl.motion.y;
        event.Shift = ShiftOf(SDL_GetModState());
        return Post(EventKind::MouseMove, MouseTarget(sdl.motion.windowID), event);
    // The wheel event goes out with no position, distance or modifiers filled in, and to the
    // window SDL names even while another has the capture.
    case SDL_MOUSEWHEEL: return Post(EventKind::MouseWheel, HandleOf(sdl.wheel.windowID));
    case SDL_QUIT:  // SIGTERM or SIGINT: close every window as if its user had asked
        return CloseEveryWindow();
    default: return;
    }
}

}  // namespace platform::sdl
