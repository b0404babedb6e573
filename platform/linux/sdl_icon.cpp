/*
 * Decodes the embedded icon and hands it to SDL; when any step yields nothing, the window's icon
 * is left alone.
 */
#include "platform/linux/sdl_icon.h"

#include <SDL.h>

#include "base/icon_image.h"
#include "platform/Platform.h"

void SetWindowIconFromResource(SDL_Window* window) {
    const auto file = platform::EmbeddedResource("wintrel.ico");
    if (!file) return;
    std::optional<TIconImage> icon = DecodeIcon(*file);
    if (!icon) return;
    // The surface borrows the pixels, so icon must outlive it; SDL keeps its own copy.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon->Pixels.data(), icon->Width, icon->Height, 32,
                                                              icon->Width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (surface == nullptr) return;
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}
