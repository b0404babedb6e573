#pragma once

// The saver's windows on SDL2: one kind of window (window_registry.h).

#include <SDL.h>

#include <string>

#include "platform/Platform.h"

namespace platform::sdl {

WindowHandle CreateWindow(const TRect& bounds, const std::string& caption);
// Our window that SDL numbers so; 0 for none.
WindowHandle HandleOf(Uint32 sdlWindowId);
// Focus, exposure, size and close of one of our windows, as the framework's events.
void TranslateWindowEvent(const SDL_WindowEvent& event);

}  // namespace platform::sdl
