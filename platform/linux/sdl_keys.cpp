// SDL's keys in the classic virtual-key codes.

#include "platform/linux/sdl_events.h"

#include "base/key_codes.h"

namespace platform::sdl {

uint16_t VirtualKey(SDL_Keycode key) {
    // SDL's letter codes are lowercase ASCII, the virtual-key codes uppercase: SDLK_c is 2 past
    // SDLK_a and gives 'C'.
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint16_t>(key);
    // Both sets number these keys in one unbroken run, so SDLK_F5 becomes VK_F1 + 4.
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<uint16_t>(VK_F1 + (key - SDLK_F1));
    switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_UP: return VK_UP;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return VK_SHIFT;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return VK_CONTROL;
    case SDLK_LALT:
    case SDLK_RALT: return VK_MENU;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return VK_OEM_MINUS;
    default: return kUnnamedKey;
    }
}

// SDL's masks cover the left and right key of each pair, so either one sets the modifier, and lock
// keys such as Caps Lock are ignored.
unsigned ShiftOf(Uint16 mod) {
    return ModifierBits((mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0, (mod & KMOD_CTRL) != 0);
}

}  // namespace platform::sdl
