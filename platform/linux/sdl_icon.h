#pragma once

struct SDL_Window;

// Gives the window the executable's MAINICON, when it carries one.
void SetWindowIconFromResource(SDL_Window* window);
