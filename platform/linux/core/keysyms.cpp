#include "platform/linux/core/keysyms.h"

#include <X11/X.h>
#include <X11/keysym.h>

#include <algorithm>
#include <iterator>

#include "base/key_codes.h"

namespace platform {
namespace {

struct TNamedKey {
    uint32_t Keysym;
    uint16_t Key;
};

constexpr TNamedKey kNamedKeys[] = {
    {XK_BackSpace, VK_BACK},
    {XK_Tab, VK_TAB}, {XK_ISO_Left_Tab, VK_TAB},
    {XK_Return, VK_RETURN}, {XK_KP_Enter, VK_RETURN},
    {XK_Escape, VK_ESCAPE},
    {XK_space, VK_SPACE},
    {XK_Left, VK_LEFT}, {XK_KP_Left, VK_LEFT},
    {XK_Up, VK_UP}, {XK_KP_Up, VK_UP},
    {XK_Right, VK_RIGHT}, {XK_KP_Right, VK_RIGHT},
    {XK_Down, VK_DOWN}, {XK_KP_Down, VK_DOWN},
    {XK_Home, VK_HOME}, {XK_KP_Home, VK_HOME},
    {XK_End, VK_END}, {XK_KP_End, VK_END},
    {XK_Insert, VK_INSERT}, {XK_KP_Insert, VK_INSERT},
    {XK_Delete, VK_DELETE}, {XK_KP_Delete, VK_DELETE},
    {XK_Shift_L, VK_SHIFT}, {XK_Shift_R, VK_SHIFT},
    {XK_Control_L, VK_CONTROL}, {XK_Control_R, VK_CONTROL},
    {XK_Alt_L, VK_MENU}, {XK_Alt_R, VK_MENU},
    {XK_minus, VK_OEM_MINUS}, {XK_KP_Subtract, VK_OEM_MINUS},
};

bool Between(uint32_t value, uint32_t first, uint32_t last) { return value >= first && value <= last; }

}  // namespace

uint16_t VirtualKeyOfKeysym(uint32_t keysym) {
    if (Between(keysym, XK_a, XK_z)) return static_cast<uint16_t>('A' + (keysym - XK_a));
    if (Between(keysym, XK_A, XK_Z)) return static_cast<uint16_t>('A' + (keysym - XK_A));
    if (Between(keysym, XK_0, XK_9)) return static_cast<uint16_t>('0' + (keysym - XK_0));
    if (Between(keysym, XK_F1, XK_F12)) return static_cast<uint16_t>(VK_F1 + (keysym - XK_F1));
    const auto* found = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                                     [keysym](const TNamedKey& named) { return named.Keysym == keysym; });
    return found != std::end(kNamedKeys) ? found->Key : kUnnamedKey;
}

unsigned ModifiersOfState(unsigned state) {
    return ModifierBits((state & ShiftMask) != 0, (state & Mod1Mask) != 0, (state & ControlMask) != 0);
}

char ClassicChar(uint32_t keysym, unsigned state, uint32_t character) {
    // These keys' codes are their characters.
    switch (const uint16_t key = VirtualKeyOfKeysym(keysym)) {
    case VK_DELETE: return 0;
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE: return static_cast<char>(key);
    default: break;
    }
    if (character == 0 || character > 0xFF) return 0;
    if ((state & ControlMask) == 0) return static_cast<char>(character);
    // X's keyboard map already gives control letters as their codes; GDK gives the letter.
    if (Between(character, 1, 26)) return static_cast<char>(character);
    const uint32_t lower = character | 0x20;
    return Between(lower, 'a', 'z') ? static_cast<char>(lower - 'a' + 1) : 0;
}

}  // namespace platform
