/*
 * Translates X's key numbers, modifier bits and characters into the classic ones. Letters, digits
 * and F1 to F12 are computed by their offset in a range, and the other keys are looked up in a
 * table. ClassicChar asks for the virtual key first, because a few keys have a fixed answer
 * whatever character the keyboard map gives.
 */
#include "platform/linux/core/keysyms.h"

#include <algorithm>
#include <iterator>

#include "base/key_codes.h"

namespace platform {
namespace {

// The keysyms' numbers, which X, xkbcommon (Wayland) and GDK share; written
// here so that no wing's headers are needed to read them.
enum : uint32_t {
    // Of the letters, digits and function keys only the ends of each range are named, as the codes
    // between are found by offset.
    XK_space = 0x20, XK_minus = 0x2d, XK_0 = 0x30, XK_9 = 0x39, XK_A = 0x41, XK_Z = 0x5a, XK_a = 0x61, XK_z = 0x7a,
    XK_ISO_Left_Tab = 0xfe20,
    XK_BackSpace = 0xff08, XK_Tab = 0xff09, XK_Return = 0xff0d, XK_Escape = 0xff1b,
    XK_Home = 0xff50, XK_Left = 0xff51, XK_Up = 0xff52, XK_Right = 0xff53, XK_Down = 0xff54, XK_End = 0xff57,
    XK_Insert = 0xff63,
    XK_KP_Enter = 0xff8d, XK_KP_Home = 0xff95, XK_KP_Left = 0xff96, XK_KP_Up = 0xff97, XK_KP_Right = 0xff98,
    XK_KP_Down = 0xff99, XK_KP_End = 0xff9c, XK_KP_Insert = 0xff9e, XK_KP_Delete = 0xff9f, XK_KP_Subtract = 0xffad,
    XK_F1 = 0xffbe, XK_F12 = 0xffc9,
    XK_Shift_L = 0xffe1, XK_Shift_R = 0xffe2, XK_Control_L = 0xffe3, XK_Control_R = 0xffe4,
    XK_Alt_L = 0xffe9, XK_Alt_R = 0xffea, XK_Delete = 0xffff,
};

struct TNamedKey {
    uint32_t Keysym;
    uint16_t Key;
};

// Several keysyms may share one key: the keypad's twins and the left and right modifiers are not
// told apart.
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
    // Both cases give the capital's code: b (0x62) and B (0x42) each end as 0x42.
    if (Between(keysym, XK_a, XK_z)) return static_cast<uint16_t>('A' + (keysym - XK_a));
    if (Between(keysym, XK_A, XK_Z)) return static_cast<uint16_t>('A' + (keysym - XK_A));
    if (Between(keysym, XK_0, XK_9)) return static_cast<uint16_t>('0' + (keysym - XK_0));
    // F5 is 0xffc2, 4 past F1, and so gives VK_F1 + 4.
    if (Between(keysym, XK_F1, XK_F12)) return static_cast<uint16_t>(VK_F1 + (keysym - XK_F1));
    const auto* found = std::find_if(std::begin(kNamedKeys), std::end(kNamedKeys),
                                     [keysym](const TNamedKey& named) { return named.Keysym == keysym; });
    return found != std::end(kNamedKeys) ? found->Key : kUnnamedKey;
}

unsigned ModifiersOfState(unsigned state) {
    // Alt goes before Control here, though its mask is the higher bit. All three arguments are
    // booleans, so a swapped pair would still compile.
    return ModifierBits((state & kShiftMask) != 0, (state & kAltMask) != 0, (state & kControlMask) != 0);
}

char ClassicChar(uint32_t keysym, unsigned state, uint32_t character) {
    // These keys' codes are their characters.
    switch (const uint16_t key = VirtualKeyOfKeysym(keysym)) {
    // Decided before the character is looked at, since a keyboard map may give Delete the
    // character 127, which the range test below lets through.
    case VK_DELETE: return 0;
    case VK_BACK:
    case VK_TAB:
    case VK_RETURN:
    case VK_ESCAPE: return static_cast<char>(key);
    default: break;
    }
    // The result is a single byte, so a character beyond Latin-1, such as 0x20AC, types nothing.
    if (character == 0 || character > 0xFF) return 0;
    // From 0x80 up the result is negative where char is signed, so test it against 0, not for
    // being above it.
    if ((state & kControlMask) == 0) return static_cast<char>(character);
    // X's keyboard map already gives control letters as their codes; GDK gives the letter.
    if (Between(character, 1, 26)) return static_cast<char>(character);
    // The bit folds capitals onto small letters: C (0x43) becomes 0x63 and gives 3, as c does.
    // With Control, a digit such as 1 (0x31) falls outside the letters and types nothing.
    const uint32_t lower = character | 0x20;
    return Between(lower, 'a', 'z') ? static_cast<char>(lower - 'a' + 1) : 0;
}

}  // namespace platform
