// SDL's keys in the classic virtual-key codes.

#include "platform/linux/sdl_events.h"

#include "base/key_codes.h"

namespace platform::sdl {

uint16_t VirtualKey(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return static_cast<uint16_t>('A' + (key - SDLK_a));
    if (key >= SDLK_0 && key <= SDLK_9) return static_cast<uint16_t>(key);
    if (key >= SDLK_F1 && key <= SDLK_F12) return static_cast<uint16_t>(0x70 + (key - SDLK_F1));
    switch (key) {
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_TAB: return VK_TAB;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_SPACE: return VK_SPACE;
    case SDLK_LEFT: return 0x25;
    case SDLK_UP: return 0x26;
    case SDLK_RIGHT: return 0x27;
    case SDLK_DOWN: return 0x28;
    case SDLK_LSHIFT:
    case SDLK_RSHIFT: return 0x10;
    case SDLK_LCTRL:
    case SDLK_RCTRL: return 0x11;
    case SDLK_LALT:
    case SDLK_RALT: return 0x12;
    case SDLK_MINUS:
    case SDLK_KP_MINUS: return 0xBD;
    default: return 0xFF;  // a key without a classic code still reaches the handlers
    }
}

unsigned ShiftOf(Uint16 mod) {
    unsigned shift = 0;
    if (mod & KMOD_SHIFT) shift |= kShiftKey;
    if (mod & KMOD_ALT) shift |= kAltKey;
    if (mod & KMOD_CTRL) shift |= kCtrlKey;
    return shift;
}

}  // namespace platform::sdl
