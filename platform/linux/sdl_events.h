#pragma once

// SDL's events as the framework's.

#include <SDL.h>

#include <cstdint>

namespace platform::sdl {

void Translate(const SDL_Event& event);

// The keyboard in the classic virtual-key codes and modifier bits.
uint16_t VirtualKey(SDL_Keycode key);
unsigned ShiftOf(Uint16 mod);

}  // namespace platform::sdl
